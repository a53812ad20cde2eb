/*
 * Drives single gameplay systems frame by frame and checks what they leave in the world. The
 * fixture opens a board first; a test then builds a manager on that board's world, sets up
 * entities or sends input, and steps. Manager and game share the world, so each sees what the
 * other changed. The last two tests need no manager and check a shader property id and the grid
 * rounding directly.
 */
#include <gmock/gmock.h>

#include "driver/test_board.h"
#include "engine/content/content.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "game/common/collectibles/player_simple_move_system.h"
#include "game/common/names/shader_constants.h"
#include "game/play/pipes/pipe_flip_animation_system.h"
#include "game/play/pipes/world_pos_snap_to_grid.h"
#include "game/play/pipes/wrong_replacing_effect_system.h"
#include "game/play/save/level_data.h"
#include "game/shell/screens/start_ui_system.h"
#include "support/points.h"

namespace QuarnGame {
namespace {

using namespace TheGame::Scripts;
using Testing::Game, Testing::IsAt;

/// Runs a system that the levels do not register beside a real level, in that level's world.
class SpareSystem : public testing::Test {
protected:
    SpareSystem() { Testing::TestBoard().OpenIn(game); }

    template <class T>
    void Start() {
        // The world is available because the constructor has already opened the board. Both
        // injections must be in place before HandleInjections, and that runs before Awake and the
        // first Update.
        manager.emplace(game.Controller()->GetWorld());
        manager->AddSystem<T>({LevelStates::Start, LevelStates::Game});
        manager->Inject(std::make_shared<Pipe::PipeCollisionManager>());
        manager->Inject(game.Controller()->prefabReferences);
        manager->HandleInjections();
        manager->Awake();
    }

    // Needs a prior Start, since it dereferences the manager. In each frame the system updates
    // before the game does.
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            manager->Update();
            game.Step();
        }
    }

    /// Starts a flip that takes ten frames.
    Entity FlipTheStraightAt(const Vector3& position) {
        Start<Pipe::PipeFlipAnimationSystem>();
        const Entity pipe = game.Pipes().at(1);
        GetTransform(pipe)->SetPosition(position);
        // A frame lasts 1/60 s, so 0.16 s is 9.6 frames and the flip ends on the tenth.
        pipe.AddComponent(Pipe::PipeFlipComp{
            .oldScale = Vector3(1), .targetScale = {-1, 1, 1}, .flipTimer = Timer(0.16F)});
        return pipe;
    }

    // Declared before the manager so that it is destroyed after it, as the manager works on this
    // game's world.
    Game game;
    std::optional<Quarn::Ecs::SystemManager> manager;
};

TEST_F(SpareSystem, AFlippedPipeIsPutDownAndSavedMirrored) {
    const Entity pipe = FlipTheStraightAt({3, 0, 0});
    Step(20);
    EXPECT_FALSE(pipe.HasComponent<Pipe::PipeFlipComp>());
    EXPECT_THAT(Game::PositionOf(pipe), IsAt(3, 0));
    // Index 1 is the pipe that was flipped, so the mirrored scale has reached the save data too.
    EXPECT_EQ(LevelData::PipeSaveInfos().at(1).second.xScale, -1);
}

TEST_F(SpareSystem, AFlipThatEndsOnAnotherPipeTurnsBack) {
    const Entity pipe = FlipTheStraightAt({-3, 9, 0});
    // One frame more than the flip needs: the scale has reached its target and the turn back is
    // pending.
    Step(11);
    EXPECT_EQ(GetTransform(pipe)->LocalScale().x, -1);
    EXPECT_TRUE(pipe.HasComponent<Pipe::WrongReplacingComp>());
    Step(10);
    EXPECT_EQ(GetTransform(pipe)->LocalScale().x, 1);
}

TEST_F(SpareSystem, ATapOnTheStartScreenRemovesItAndBeginsTheGame) {
    Start<UI::StartUI::StartUISystem>();
    Step(2);
    EXPECT_EQ(manager->State(), LevelStates::Start);
    game.Tap(game.OnScreen({0, 0}));
    Step(3);
    EXPECT_EQ(manager->State(), LevelStates::Game);
    EXPECT_FALSE(Engine::FindBehaviour<UI::ContinueButtonSerialized>());
}

TEST_F(SpareSystem, APlayerRunsForwardAndDWinsOverA) {
    Start<Collectibles::PlayerSimpleMoveSystem>();
    const Entity player = GameObjectEntity::CreateEntity(game.Controller()->GetWorld());
    player.AddComponent(Collectibles::PlayerMoveComp{.speed = 60});
    Step(2);
    // Speed 60 gives one unit a frame along z.
    EXPECT_THAT(GetTransform(player)->Position(), IsAt(0, 0, 2));
    for (const auto key : {Engine::Key::A, Engine::Key::D})
        game.Send(Engine::KeyChanged{key, true});
    Step(1);
    // D gives x its positive sign. The direction (1, 0, 1) is normalised, so each axis gains √0.5
    // rather than 1.
    EXPECT_THAT(GetTransform(player)->Position(), IsAt(std::sqrt(0.5F), 0, 2 + std::sqrt(0.5F)));
}

TEST(ShaderConstants, AnIdReachesTheMaterialsPropertyOfThatName) {
    const Game game;
    const auto material = Engine::Content::Load<Engine::Material>("materials/field.json")->Copy();
    material->SetColor(ShaderConstants::Color_Color, Engine::Colors::red);
    EXPECT_EQ(material->MainColor(), Engine::Colors::red);
}

TEST(WorldPosSnapToGrid, GivesTheCellsCentreOnBothSidesOfZero) {
    // Rounding goes down, not toward zero: -0.1 lies in the cell from -1 to 0, whose centre is
    // -0.5. The z value passes through unchanged.
    EXPECT_THAT(Pipe::WorldPosSnapToGrid::SnapToGrid({-0.1F, 2, 7}), IsAt(-0.5F, 2.5F, 7));
}

}  // namespace
}  // namespace QuarnGame
