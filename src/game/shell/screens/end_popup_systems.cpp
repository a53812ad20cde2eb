/*
 * Answers a click on the button of either end popup by moving the level's currency into the
 * player's total and saving it, before a level is loaded.
 */
#include "game/shell/screens/end_popup_systems.h"

#include "game/common/navigation/custom_scene_manager.h"
#include "game/common/player_data.h"
#include "game/common/saturating.h"
#include "game/play/save/level_data.h"

namespace QuarnGame::UI {
namespace {

// The exchange leaves the collected amount at zero, so banking the same level twice adds it only
// once.
void Bank(LevelState& level) {
    PlayerData::SetCurrency(
        SaturatingAdd(PlayerData::Currency(), std::exchange(level.nCollectedCurrency, 0)));
    PlayerData::Save();
}

}  // namespace

void LevelCompleteUI::LevelCompleteUISystem::Update() {
    continueButtonFilter.ForEach([this] {
        Bank(*levelState);
        TheGame::Scripts::LevelData::Save();
        SceneManagement::CustomSceneManager::LoadNextLevel();
    });
}

void LevelFailedUI::LevelFailedUISystem::Update() {
    restartButtonFilter.ForEach([this] {
        Bank(*levelState);
        SceneManagement::CustomSceneManager::RestartLevel();
    });
}

}  // namespace QuarnGame::UI
