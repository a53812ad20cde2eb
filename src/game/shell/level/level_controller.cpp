/*
 * Assembles a level: it registers the systems with the states in which they run, hands them their
 * shared objects, and starts play. AddSystems fixes both the order and the states, OnInject checks
 * the scene's references before it supplies them and switches to the Game state last, and
 * OnApplicationPause saves a running level when the application is put aside. The manager holds
 * the systems and connects the three.
 */
#include "game/shell/level/level_controller.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/common/player_data.h"
#include "game/common/required.h"
#include "game/play/camera/camera_movement_system.h"
#include "game/play/fluid/absorbation_system.h"
#include "game/play/fluid/fluid_render_system.h"
#include "game/play/fluid/fluid_spawn_system.h"
#include "game/play/map/world_map_system.h"
#include "game/play/money/money_collector_system.h"
#include "game/play/money/money_system.h"
#include "game/play/money/send_message_system.h"
#include "game/play/pipes/game_bound_system.h"
#include "game/play/pipes/pipe_bounce_system.h"
#include "game/play/pipes/pipe_release_system.h"
#include "game/play/pipes/wrong_replacing_effect_system.h"
#include "game/play/save/save_system.h"
#include "game/play/shop/buy_pipe_system.h"
#include "game/play/tutorial/tutorial_system.h"
#include "game/shell/developer/debug_system.h"
#include "game/shell/developer/dev_window_system.h"
#include "game/shell/level/level_end_system.h"
#include "game/shell/screens/end_popup_systems.h"
#include "game/shell/screens/in_game_ui_system.h"
#include "game/shell/screens/pause_ui_system.h"
#include "scene/binding/level_loading_system.h"
#include "scene/binding/transform_system.h"
#include "scene/camera/camera_system.h"
#include "scene/input/input_system.h"
#include "scene/lifetime/call_later_system.h"
#include "scene/lifetime/destroy_system.h"
#include "scene/lifetime/parent_system.h"
#include "scene/physics/collision_system.h"
#include "scene/physics/physics_system.h"
#include "scene/physics/trigger_system.h"
#include "scene/tween/tween_system.h"
#include "scene/ui/ui_system.h"

namespace QuarnGame {

namespace Binding = Quarn::QuarnEcsIntegration;
namespace Play = TheGame::Scripts;

// Every phase visits the systems in this order, and they rely on it: a bought pipe exists before
// the pick, the drag runs once more before the release decides, drops enter pipes before the
// physics step and move before they are counted, and the save wakes before the shop and the
// counter.
void LevelController::AddSystems() {
    const std::vector<int> all(States::All.begin(), States::All.end());
    const std::vector game{States::Game};
    const std::vector paused{States::Paused};
    const std::vector completed{States::LevelCompleted};
    const std::vector failed{States::LevelFailed};
    // For what must go on once the level is won: water keeps flowing behind the completion popup,
    // but stands still when the level is paused or failed.
    const std::vector flowing{States::Game, States::LevelCompleted};

    manager->AddSystem<Binding::LevelLoadingSystem>(all);
    manager->AddSystem<Binding::Systems::CallLaterSystem>(all);
    // Limited to play, while the UI system below runs in all states, so that buttons can still
    // answer on the pause screen and the popups.
    manager->AddSystem<Binding::Input::InputSystem>(game);
    manager->AddSystem<Binding::UI::UISystem>(all);
    manager->AddSystem<Play::UI::EventTriggerUISystem>(all);
    manager->AddSystem<Binding::PhysicsIntegration::TriggerSystem>(all);
    manager->AddSystem<Binding::PhysicsIntegration::TriggerSystem2D>(all);
    manager->AddSystem<Binding::PhysicsIntegration::CollisionSystem>(all);
    manager->AddSystem<UI::InGameUISystem>(game);
    manager->AddSystem<UI::PauseUISystem>(paused);
    // Listed for the paused state alone, so taps made during play do not count towards the
    // console's sequence.
    manager->AddSystem<DeveloperWindow::DevWindowSystem>(paused);
    // The developers' keys work during play only; in a paused level they do nothing.
    manager->AddSystem<Play::GameTest::DebugSystem>(game);
    manager->AddSystem<Play::Tutorial::TutorialSystem>(game);
    // Must stay above the shop's system on the next line, which relies on the save having woken.
    manager->AddSystem<Play::Save::SaveSystem>(game);
    manager->AddSystem<Play::UI::BuyPipeSystem>(game);
    manager->AddSystem<Play::FluidSpawner::FluidSpawnSystem>(game);
    manager->AddSystem<Play::Pipe::PipeInputSystem>(game);
    // Stays between the input and the release: the release decides on the position this system
    // leaves behind.
    manager->AddSystem<Play::Pipe::PipeReplacingSystem>(game);
    manager->AddSystem<Play::Pipe::PipeReleaseSystem>(game);
    manager->AddSystem<Play::Pipe::MergeSystem>(game);
    manager->AddSystem<Play::CamMovement::CameraMovementSystem>(game);
    // Must stay above PhysicsSystem, far below, because drops have to be in their pipes before the
    // step. The two share the same states, so neither runs without the other.
    manager->AddSystem<Play::Pipe::FluidFlowInPipeSystem>(flowing);
    manager->AddSystem<Play::MoneyCollector::MoneyCollectorSystem>(game);
    manager->AddSystem<Play::WorldMap::WorldMapSystem>(flowing);
    manager->AddSystem<Play::Absorbation::AbsorbationSystem>(game);
    manager->AddSystem<Play::Money::MoneySystem>(game);
    manager->AddSystem<Play::Pipe::GameBoundSystem>(game);
    manager->AddSystem<Play::Messages::SendMessageSystem>(game);
    manager->AddSystem<Play::Pipe::WrongReplacingEffectSystem>(game);
    manager->AddSystem<Play::Pipe::PipeBounceSystem>(game);
    // This popup system and the next have one state each, so at most one of them runs at a time.
    manager->AddSystem<UI::LevelCompleteUI::LevelCompleteUISystem>(completed);
    manager->AddSystem<UI::LevelFailedUI::LevelFailedUISystem>(failed);
    // From here on most systems run in all states, so popups and menus can still move and objects
    // can still be destroyed while play has stopped.
    manager->AddSystem<Quarn::Tween::TweenSystem>(all);
    manager->AddSystem<::QuarnEcsIntegration::Systems::TransformSystem>(all);
    manager->AddSystem<Binding::Parent::ParentSystem>(all);
    manager->AddSystem<Quarn::CameraSystems::CameraSystem>(all);
    manager->AddSystem<Binding::DestroySystems::DestroySystem>(all);
    manager->AddSystem<TheGame::LevelEndSystem>(all);
    manager->AddSystem<Binding::PhysicsIntegration::PhysicsSystem>(flowing);
    // Runs in all states, unlike the physics, so the water stays visible while it stands still.
    // Being last, it follows the physics in any phase they share.
    manager->AddSystem<Play::Fluid::FluidRenderSystem>(all);
}

void LevelController::OnInject() {
    constexpr int queryBufferSize = 64;
    const auto settings = Engine::FindBehaviour<LevelSettingsMono>();
    // The shared data is required, whereas the level settings above may be absent.
    const auto shared =
        Required(Engine::FindBehaviour<GameSharedDataMono>(), "a GameSharedDataMono");
    Required(prefabReferences, "the controller's prefabReferences");
    // The popups are needed only when the level ends, but checking them here shows a missing one
    // at the start instead of after a whole level has been played.
    Required(prefabReferences->levelCompletePopup, "a levelCompletePopup");
    Required(prefabReferences->levelFailedPopup, "a levelFailedPopup");

    // A scene without a LevelSettingsMono plays with default settings. One that has it but leaves
    // levelSettings empty is refused, so a forgotten reference is not mistaken for a choice of
    // defaults.
    manager->Inject(settings ? Required(settings->levelSettings, "levelSettings")
                             : std::make_shared<LevelSettings>());
    manager->Inject(prefabReferences);
    manager->Inject(std::make_shared<Temp>(queryBufferSize, queryBufferSize));
    // Made anew for this level, so nothing carries over from the one before. Systems that hold a
    // LevelState, such as DebugSystem, share it.
    manager->Inject(std::make_shared<LevelState>());
    manager->Inject(std::make_shared<Play::Pipe::PipeCollisionManager>());
    manager->Inject(Required(shared->colorData, "colorData"));
    manager->Inject(Required(shared->pipeData, "pipeData"));
    manager->Inject(Required(shared->inGameSettings, "inGameSettings"));
    manager->Inject(Required(Engine::FindBehaviour<QuarnPlugins::MetaBalls::MetaBallCanvasMono>(),
                             "a MetaBallCanvasMono"));
    // Comes last: the systems of the Game state use the objects injected above, so they must not
    // start before those are in place.
    manager->ChangeState(States::Game);
}

void LevelController::OnApplicationPause(bool paused) {
    // A level whose set-up failed is not running, and must not overwrite a good save.
    if (!paused || !IsRunning()) return;
    Engine::Log::Info("[LevelController] Application paused");
    // Calls the system directly, not through its state list, so the call does not depend on the
    // level being in the Game state.
    manager->GetSystem<Play::Save::SaveSystem>()->Save();
    // The level and the player's data are saved separately, so both calls are needed.
    PlayerData::Save();
}

}  // namespace QuarnGame
