#pragma once

#include "game/common/level/prefab_references.h"

namespace TheGame {

/// Reports the level's start, and ends the level on the first event that says it is won or lost.
class LevelEndSystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    void LevelComplete(float delay);
    void LevelFailed(float delay);
    void End(int state, ObjectTemplate popup, float delay);
    Sequence ShowPopup(ObjectTemplate popup, float delay);

    Ref<QuarnGame::PrefabReferences> prefabReferences;
    bool levelCompleted = false;  ///< won or lost
    int levelNo = 0;

    ENGINE_DESCRIBE(LevelEndSystem, (System), prefabReferences)
};

}  // namespace TheGame
