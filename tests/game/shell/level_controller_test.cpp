/*
 * Pins down which systems a level registers, in what order and in which level states each one
 * runs, and then shows in played levels what those states lead to. The expected table and the rows
 * read from the level's manager are both lists of Registration, so one comparison covers names,
 * order and states. The played tests check that water and map go on after a win, that a pause
 * freezes drops and money, and that Continue writes the level save while Restart does not. They
 * end levels by sending events to LevelEndSystem or by playing on until the win.
 */
#include <gmock/gmock.h>

#include <typeinfo>

#include "driver/test_board.h"
#include "engine/storage/files.h"
#include "game/common/level/level_end_events.h"
#include "game/play/camera/camera_movement_system.h"
#include "game/play/fluid/absorbation_system.h"
#include "game/play/fluid/fluid_flow_in_pipe_system.h"
#include "game/play/fluid/fluid_render_system.h"
#include "game/play/fluid/fluid_spawn_system.h"
#include "game/play/map/world_map_system.h"
#include "game/play/money/money_collector_system.h"
#include "game/play/money/money_system.h"
#include "game/play/money/send_message_system.h"
#include "game/play/pipes/game_bound_system.h"
#include "game/play/pipes/merge_system.h"
#include "game/play/pipes/pipe_bounce_system.h"
#include "game/play/pipes/pipe_input_system.h"
#include "game/play/pipes/pipe_release_system.h"
#include "game/play/pipes/pipe_replacing_system.h"
#include "game/play/pipes/wrong_replacing_effect_system.h"
#include "game/play/save/save_system.h"
#include "game/play/shop/buy_pipe_system.h"
#include "game/play/shop/event_trigger_ui_system.h"
#include "game/play/tutorial/tutorial_system.h"
#include "game/shell/developer/debug_system.h"
#include "game/shell/developer/dev_window_system.h"
#include "game/shell/level/level_end_system.h"
#include "game/shell/screens/end_popup_systems.h"
#include "game/shell/screens/in_game_ui_system.h"
#include "game/shell/screens/pause_ui_system.h"
#include "lib/save/save_file.h"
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
namespace {

using namespace std::chrono_literals;
namespace Binding = Quarn::QuarnEcsIntegration;
namespace Play = TheGame::Scripts;
using Testing::Game, Testing::TestBoard;

// One row of the table: a system's type name and the numbers of the states it runs in. The states
// stand in ascending order, because equality compares the two lists element by element.
struct Registration {
    std::string system;
    std::vector<int> states;

    bool operator==(const Registration&) const = default;
    // Lets the test framework print a differing row as a name with its states.
    friend std::ostream& operator<<(std::ostream& out, const Registration& row) {
        return out << row.system << " in " << testing::PrintToString(row.states);
    }
};

template <class T>
Registration In(std::vector<int> states) {
    // The name comes from typeid here and for the registered systems too, so the two sides agree
    // whatever form the compiler gives it.
    return {typeid(T).name(), std::move(states)};
}

TEST(LevelController, RegistersTheFortySystemsInTheirOrderAndStates) {
    using S = LevelStates;
    // The rows read from the level gather their states from 0 upwards, so these lists have to
    // ascend as well.
    const std::vector<int> all(S::All.begin(), S::All.end());
    // The systems with the second list keep running after a win: the flow in the pipes, the world
    // map and the physics.
    const std::vector game{S::Game}, flowing{S::Game, S::LevelCompleted};
    // The order of the rows is part of the test. Moving a system in the level's registration calls
    // for the same move here.
    const std::vector<Registration> expected = {
        In<Binding::LevelLoadingSystem>(all),
        In<Binding::Systems::CallLaterSystem>(all),
        In<Binding::Input::InputSystem>(game),
        In<Binding::UI::UISystem>(all),
        In<Play::UI::EventTriggerUISystem>(all),
        In<Binding::PhysicsIntegration::TriggerSystem>(all),
        In<Binding::PhysicsIntegration::TriggerSystem2D>(all),
        In<Binding::PhysicsIntegration::CollisionSystem>(all),
        In<UI::InGameUISystem>(game),
        In<UI::PauseUISystem>({S::Paused}),
        In<DeveloperWindow::DevWindowSystem>({S::Paused}),
        In<Play::GameTest::DebugSystem>(game),
        In<Play::Tutorial::TutorialSystem>(game),
        In<Play::Save::SaveSystem>(game),
        In<Play::UI::BuyPipeSystem>(game),
        In<Play::FluidSpawner::FluidSpawnSystem>(game),
        In<Play::Pipe::PipeInputSystem>(game),
        In<Play::Pipe::PipeReplacingSystem>(game),
        In<Play::Pipe::PipeReleaseSystem>(game),
        In<Play::Pipe::MergeSystem>(game),
        In<Play::CamMovement::CameraMovementSystem>(game),
        In<Play::Pipe::FluidFlowInPipeSystem>(flowing),
        In<Play::MoneyCollector::MoneyCollectorSystem>(game),
        In<Play::WorldMap::WorldMapSystem>(flowing),
        In<Play::Absorbation::AbsorbationSystem>(game),
        In<Play::Money::MoneySystem>(game),
        In<Play::Pipe::GameBoundSystem>(game),
        In<Play::Messages::SendMessageSystem>(game),
        In<Play::Pipe::WrongReplacingEffectSystem>(game),
        In<Play::Pipe::PipeBounceSystem>(game),
        In<UI::LevelCompleteUI::LevelCompleteUISystem>({S::LevelCompleted}),
        In<UI::LevelFailedUI::LevelFailedUISystem>({S::LevelFailed}),
        In<Quarn::Tween::TweenSystem>(all),
        In<::QuarnEcsIntegration::Systems::TransformSystem>(all),
        In<Binding::Parent::ParentSystem>(all),
        In<Quarn::CameraSystems::CameraSystem>(all),
        In<Binding::DestroySystems::DestroySystem>(all),
        In<TheGame::LevelEndSystem>(all),
        In<Binding::PhysicsIntegration::PhysicsSystem>(flowing),
        In<Play::Fluid::FluidRenderSystem>(all)};

    Testing::Game level;
    TestBoard().OpenIn(level);
    const auto& manager = level.Controller()->GetManager();
    std::vector<Registration> registered;
    for (const Quarn::Ecs::System* system : manager.systems) {
        // Dereferencing the pointer makes typeid give the system's real type and not the base
        // class. The row starts with no states, and a system that is in no state group keeps an
        // empty list.
        Registration& row = registered.emplace_back(typeid(*system).name());
        // The index of a group is the number of its state, so the index itself goes into the row.
        for (int state = 0; state < static_cast<int>(manager.stateSystemGroups.size()); ++state) {
            if (std::ranges::count(manager.stateSystemGroups[state], system)) {
                row.states.push_back(state);
            }
        }
    }
    // Checked apart from the comparison, so that a changed number of rows is noticed even where
    // table and level agree.
    EXPECT_EQ(expected.size(), 40U);
    EXPECT_EQ(registered, expected);
}

/// The positions of the drops that are alive.
std::vector<Vector3> Drops(const Game& game) {
    // Two equal lists mean that the number of drops and each position have stayed the same. The
    // tests below compare such lists to tell flowing water from still water.
    std::vector<Vector3> positions;
    for (const Entity drop : game.All<Play::Fluid::FluidComp>())
        positions.push_back(GetTransform(drop)->Position());
    return positions;
}

TEST(LevelController, AfterAWinTheWaterFlowsOnAndTheMapGoesOnFilling) {
    Game game;
    // The region's place matters: the win has to come while colorT can still rise, or the
    // comparison after it would fail.
    TestBoard{.regionCentre = {-3, 6}}.OpenIn(game);
    ASSERT_TRUE(game.RunUntil([&] { return game.IsWon(); }));
    const Entity region = game.All<Play::WorldMap::WorldStatesComp>().at(0);
    const auto fill = [&] { return region.GetComponent<Play::WorldMap::WorldStatesComp>().colorT; };
    const float fillAtWin = fill();
    const auto dropsAtWin = Drops(game);
    // Half a second after the win the level is still won, the region has filled further and the
    // drops have changed, so the flowing systems ran on in that state.
    game.Run(0.5s);
    EXPECT_TRUE(game.IsWon());
    EXPECT_GT(fill(), fillAtWin);
    EXPECT_NE(Drops(game), dropsAtWin);
}

TEST(LevelController, NothingMovesWhilePaused) {
    Game game;
    TestBoard().OpenIn(game);
    // Water has to be on the board before the pause. Without drops the comparison would hold for
    // two empty lists, which the assertion below rules out.
    game.Run(2s);
    game.TogglePause();
    // Taken after the toggle, so that the list and the money belong to the paused level.
    const auto drops = Drops(game);
    const int money = game.Money();
    ASSERT_FALSE(drops.empty());
    game.Run(1s);
    EXPECT_EQ(game.State(), LevelStates::Paused);
    EXPECT_EQ(Drops(game), drops);
    EXPECT_EQ(game.Money(), money);

    // Resuming shows that the stillness came from the pause and not from a board whose water had
    // stopped.
    game.TogglePause();
    game.Run(0.2s);
    EXPECT_NE(Drops(game), drops);
}

TEST(LevelController, ContinueWritesTheLevelSaveAndRestartDoesNot) {
    Game game;
    // Reads the save anew on each call, and gives -1 when no level number has been written.
    const auto writtenLevel = [&] {
        return ::QuarnLib::DataManagement::SaveFile::Load("level_data", 2)
            .GetInt("currentLevelNo", -1);
    };
    TestBoard().OpenIn(game, 4);
    game.GetSystem<TheGame::LevelEndSystem>().SendEvent(TheGame::LevelFailedEvent{});
    // The failure popup needs this time to appear before its restart button can be found and
    // tapped.
    game.Run(1.5s);
    game.Tap(Game::CentreOf(Engine::FindBehaviour<UI::RestartButtonSerialized>()->GetTransform()));
    game.WaitForLevel();
    EXPECT_EQ(writtenLevel(), -1);

    // The system is fetched again, since the restart has opened the level anew.
    game.GetSystem<TheGame::LevelEndSystem>().SendEvent(TheGame::LevelCompleteEvent{});
    game.Run(2s);
    // Noted before the tap, as the amount that the save must hold.
    const int money = game.Money();
    // The next level discards the save, so it is read before that level wakes.
    game.Tap(Game::CentreOf(Engine::FindBehaviour<UI::ContinueButtonSerialized>()->GetTransform()));
    // The save names level 4, which was just won, and not level 5, which opens next.
    EXPECT_EQ(writtenLevel(), 4);
    EXPECT_EQ(::QuarnLib::DataManagement::SaveFile::Load("level_data", 2).GetInt("money", -1),
              money);
    game.WaitForLevel();
    EXPECT_EQ(game.LevelNo(), 5);
}

}  // namespace
}  // namespace QuarnGame
