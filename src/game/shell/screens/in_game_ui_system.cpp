/*
 * Fills in the level number and folds the pause panels once, in Awake. After that, each click on a
 * pause button goes to its SwitchTo, which unfolds the panel and requests the paused state.
 */
#include "game/shell/screens/in_game_ui_system.h"

#include "game/common/level/level_states.h"
#include "game/common/navigation/custom_scene_manager.h"

namespace QuarnGame::UI {

void InGameUISystem::Awake() {
    levelNoTextFilter.ForEach([](TextComp& label) {
        label.SetText(std::to_string(SceneManagement::CustomSceneManager::CurrentLevelNo()));
    });
    pauseButtonFilter.ForEach([](PauseButtonComp& button) {
        button.pauseMenuContainer->SetLocalScale(PauseButtonComp::foldedScale);
    });
}

void InGameUISystem::Update() {
    pauseClickedFilter.ForEach(
        [this](PauseButtonComp& button) { button.SwitchTo(LevelStates::Paused, *this); });
}

}  // namespace QuarnGame::UI
