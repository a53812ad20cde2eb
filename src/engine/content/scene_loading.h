#pragma once

#include <memory>
#include <string>

namespace Engine {

/// How far a scene load has come.
struct SceneLoad {
    float progress = 0;   ///< from 0 to 1, never backwards
    bool isDone = false;  ///< the new scene is awake, or the load has failed
    bool failed = false;  ///< the error has been logged, and the old scene goes on
};

/// Replaces the scene with one from content, such as "scenes/start.json". The new scene is built
/// whole before the old one ends, so bad content leaves the old one running.
namespace Scenes {

/// Spreads the work over the next frames. Loads are carried out in the order they were asked for.
std::shared_ptr<const SceneLoad> LoadAsync(const std::string& path);

/// Does it all at once; not from inside a frame. Throws `ContentError`.
void Load(const std::string& path);

/// Empty before the first load.
const std::string& CurrentPath();

/// For the frame loop: takes the oldest load one stage further.
void AdvanceLoading();

}  // namespace Scenes
}  // namespace Engine
