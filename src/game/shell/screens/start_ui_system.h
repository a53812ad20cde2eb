#pragma once

#include "game/common/level/level_states.h"
#include "game/common/level/prefab_references.h"
#include "game/shell/screens/end_popup_systems.h"

namespace QuarnGame::UI::StartUI {

/// Shows a start screen, whose button begins the game. The levels do not register it.
class StartUISystem final : public System {
public:
    void Awake() override {
        GameObjectEntity::CreateEntityRecursive(*world, prefabReferences->startUI);
    }

    void Update() override {
        continueButtonClicked.ForEach([this](Entity button) {
            button.Destroy();
            manager->ChangeState(LevelStates::Game);
        });
    }

private:
    Filter<> continueButtonClicked = ClickedButtons<ContinueButtonTag>();
    Ref<PrefabReferences> prefabReferences;

    ENGINE_DESCRIBE(StartUISystem, (System), continueButtonClicked, prefabReferences)
};

}  // namespace QuarnGame::UI::StartUI
