#pragma once

#include "game/common/level/level_states.h"
#include "game/common/level/prefab_references.h"
#include "scene/binding/easy_level_controller.h"

namespace QuarnGame {

/// Composes a level: which systems run, in what order and in which states, and what they share.
/// It saves whenever the application goes out of sight.
class LevelController final : public QuarnEcs::EasyLevelController {
public:
    using States = LevelStates;

    Ref<PrefabReferences> prefabReferences;

    void AddSystems() override;
    /// Throws, naming it, when the scene lacks a part that every level needs.
    void OnInject() override;

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override { OnApplicationPause(!focused); }

    ENGINE_DESCRIBE(LevelController, (QuarnEcs::EasyLevelController), prefabReferences)
};

}  // namespace QuarnGame
