#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/reflect/describe.h"
#include "engine/scene/layers.h"

namespace Engine {

/// What `project.json` says of the game as a whole.
struct ProjectSettings {
    std::string firstScene;
    std::vector<std::string> layers;  ///< by index
    /// The layers that each listed layer meets in physics; see `LayerMask::Parse`. Two layers meet
    /// unless either one's entry leaves the other out.
    std::map<std::string, std::string> meetsOnly;

    ENGINE_DESCRIBE(ProjectSettings, (), firstScene, layers, meetsOnly)
};

namespace Project {

/// Reads the settings and sets up the layers. Throws `ContentError`.
void Open();

const ProjectSettings& Settings();

}  // namespace Project
}  // namespace Engine
