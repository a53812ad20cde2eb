#pragma once

#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/reflect/describe.h"

namespace QuarnGame::SceneManagement {

/// The scene file of one level.
class LevelScene {
public:
    const std::string& ScenePath() const { return scenePath; }
    operator const std::string&() const { return scenePath; }

    /// Lets content give the path alone.
    static LevelScene Parse(std::string_view path) {
        LevelScene scene;
        scene.scenePath = path;
        return scene;
    }

private:
    std::string scenePath;

    ENGINE_DESCRIBE(LevelScene, (), scenePath)
};

/// The levels' scenes, by level number.
struct LevelListScriptable : Engine::Asset {
    std::vector<LevelScene> levels;

    ENGINE_DESCRIBE(LevelListScriptable, (), levels)
};

}  // namespace QuarnGame::SceneManagement
