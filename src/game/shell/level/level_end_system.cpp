/*
 * Takes down the level number at the start, then turns the first win or loss event into an
 * analytics report, a change of state and a popup. Both outcomes meet in End, whose flag keeps
 * Update from acting a second time.
 */
#include "game/shell/level/level_end_system.h"

#include "game/common/level/level_end_events.h"
#include "game/common/level/level_states.h"
#include "game/common/navigation/custom_scene_manager.h"
#include "game/shell/services/analytics/analytics_service.h"

namespace TheGame {

namespace AnalyticsService = Scripts::Services::AnalyticsService;
namespace CustomSceneManager = QuarnGame::SceneManagement::CustomSceneManager;

void LevelEndSystem::Awake() {
    levelNo = CustomSceneManager::CurrentLevelNo();
    AnalyticsService::SendLevelStarted(levelNo);
}

void LevelEndSystem::Update() {
    // Once another level has been asked for, a win here would be credited to that one.
    if (levelCompleted || levelNo != CustomSceneManager::CurrentLevelNo()) return;
    // The loop returns on its first event, so further ones in the same frame are ignored. As wins
    // are read before losses, a frame that holds both counts as a win.
    for (const LevelCompleteEvent& won : ListenEvent<LevelCompleteEvent>())
        return LevelComplete(won.delay);
    for (const LevelFailedEvent& lost : ListenEvent<LevelFailedEvent>())
        return LevelFailed(lost.delay);
}

void LevelEndSystem::LevelComplete(float delay) {
    CustomSceneManager::UnlockNextLevel();
    AnalyticsService::SendLevelComplete(levelNo);
    End(QuarnGame::LevelStates::LevelCompleted, prefabReferences->levelCompletePopup, delay);
}

void LevelEndSystem::LevelFailed(float delay) {
    AnalyticsService::SendLevelFailed(levelNo);
    End(QuarnGame::LevelStates::LevelFailed, prefabReferences->levelFailedPopup, delay);
}

void LevelEndSystem::End(int state, ObjectTemplate popup, float delay) {
    levelCompleted = true;
    manager->ChangeState(state);
    // The wait lies inside the coroutine, so the state has already changed while the popup is
    // still to come.
    StartCoroutine(ShowPopup(popup, delay));
}

System::Sequence LevelEndSystem::ShowPopup(ObjectTemplate popup, float delay) {
    co_yield ::QuarnLib::Coroutines::Wait::Seconds(delay);
    GameObjectEntity::CreateEntityRecursive(*world, popup);
}

}  // namespace TheGame
