/*
 * Replaces the current scene in three stages: plan the file, build its objects outside the scene,
 * then swap them in. LoadAsync queues a loader that AdvanceLoading moves on by one stage per call,
 * while Load runs all the stages at once. The state is shared with the caller of LoadAsync, so it
 * can still be read after the loader has left the queue.
 */
#include "engine/content/scene_loading.h"

#include <deque>

#include "engine/content/tree_builder.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Engine::Scenes {
namespace {

struct OpenScene {
    std::string path;
};

class SceneLoader {
public:
    explicit SceneLoader(std::string path) : path(std::move(path)) {}

    /// Carries out the next stage; the last one sets `isDone`.
    void Advance() {
        static constexpr std::array stages = {&SceneLoader::Read, &SceneLoader::Build,
                                              &SceneLoader::Enter};
        (this->*stages[stagesDone++])();
        // The count has already gone up, so progress is 1/3 after Read, 2/3 after Build and 1
        // after Enter. A stage that throws skips these lines, which is why AdvanceLoading ends a
        // failed load itself.
        state->progress = static_cast<float>(stagesDone) / stages.size();
        state->isDone = stagesDone == stages.size();
    }

    const std::shared_ptr<SceneLoad> state = std::make_shared<SceneLoad>();

private:
    void Read() { plan = std::make_unique<TreePlan>(path); }

    void Build() { roots = BuildScene(*plan); }

    void Enter() {
        Scene& scene = Scene::Current();
        scene.Unload();
        // Set before the new objects are admitted, so that code running as they wake sees the new
        // path.
        RunLocal<OpenScene>().path = path;
        scene.Admit(roots);
        scene.FlushDestructions();
    }

    std::string path;
    std::size_t stagesDone = 0;
    std::unique_ptr<TreePlan> plan;
    std::vector<Ref<SceneObject>> roots;
};

/// A deque, because a scene that is waking may ask for another while its own loader is at work.
using LoadQueue = std::deque<SceneLoader>;

}  // namespace

std::shared_ptr<const SceneLoad> LoadAsync(const std::string& path) {
    return RunLocal<LoadQueue>().emplace_back(path).state;
}

void Load(const std::string& path) {
    SceneLoader loader(path);
    while (!loader.state->isDone) loader.Advance();
}

const std::string& CurrentPath() {
    return RunLocal<OpenScene>().path;
}

void AdvanceLoading() {
    auto& queue = RunLocal<LoadQueue>();
    if (queue.empty()) return;
    SceneLoader& loader = queue.front();
    try {
        loader.Advance();
    } catch (const ContentError& error) {
        Log::Error(error.what());
        *loader.state = {.progress = 1, .isDone = true, .failed = true};
    }
    if (loader.state->isDone) queue.pop_front();
}

}  // namespace Engine::Scenes
