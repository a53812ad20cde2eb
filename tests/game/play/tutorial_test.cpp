/*
 * Plays the tutorial of a freshly booted game through purchases, presses and drags, once straight
 * through and once with mistakes. The fixture finds the tutorial entity and its target point, then
 * waits for the pointing hand; where a lesson has moved on, the tests wait for the hand again
 * before they continue. The lessons end when another pipe lands on the first one, which destroys
 * the tutorial entity.
 */
#include <gmock/gmock.h>

#include "driver/game.h"
#include "game/play/tutorial/hand_movement_comp.h"
#include "game/play/tutorial/tutorial_comp.h"

namespace TheGame::Scripts::Tutorial {
namespace {

using namespace std::chrono_literals;
using Testing::Game;

class TutorialLevel : public testing::Test {
protected:
    TutorialLevel() {
        game.Boot();
        tutorial = game.All<TutorialComp>().at(0);
        target = Vector2(tutorial.GetComponent<TutorialComp>().targetPointToEarnMoney->Position());
        AwaitHand();
    }

    const HandMovementComp& Hand() const { return tutorial.GetComponent<HandMovementComp>(); }

    // A timeout fails the test but returns from this helper only, so the caller goes on. The
    // component is looked for first because Hand() reads it.
    void AwaitHand() {
        ASSERT_TRUE(game.RunUntil(
            [&] { return tutorial.HasComponent<HandMovementComp>() && !Hand().stop; }, 30s));
    }

    void MergeAndExpectFreePlay(Entity first) {
        AwaitHand();
        EXPECT_EQ(game.Money(), 25);
        // The first pipe already lies on the target, so this purchase merges into it and raises it
        // to level 2.
        game.Buy(0, target);
        EXPECT_FALSE(tutorial.IsAlive());
        EXPECT_EQ(first.GetComponent<Pipe::PipeComp>().pipeLevel, 2);
        for (const Entity pipe : game.Pipes()) EXPECT_FALSE(pipe.HasTag<Pipe::StaticPipeTag>());
        ASSERT_TRUE(game.RunUntil([&] { return game.Money() >= game.Price(); }, 30s));
        game.Step();
        EXPECT_TRUE(game.Buy(1, {4, -5}).IsAlive());
    }

    Game game;
    Entity tutorial;
    Vector2 target;
    const Vector2 oneCellDown{0, -3};
};

TEST_F(TutorialLevel, TheHandTravelsFromTheCardToTheTarget) {
    EXPECT_LT(Engine::Distance(Vector2(Hand().hand->Position()), game.Card(0)), 1);
    game.RunUntil([&] { return Hand().handStatus == HandStatus::Disseapering; });
    EXPECT_LT(Engine::Distance(Vector2(Hand().hand->Position()), game.OnScreen(target)), 1);
    game.Press(game.Card(0));
    game.Step();
    EXPECT_EQ(Hand().handImage->GetColor().a, 0);
}

TEST_F(TutorialLevel, TeachesPlacingSnappingAndMerging) {
    const Entity first = game.Buy(0, target);
    AwaitHand();
    EXPECT_EQ(game.Money(), 10);
    EXPECT_TRUE(first.HasTag<Pipe::StaticPipeTag>());
    game.Buy(0, target + oneCellDown);
    MergeAndExpectFreePlay(first);
}

TEST_F(TutorialLevel, AClumsyPlayerStillReachesTheEnd) {
    const Vector2 offTarget(4, -3);
    game.Reroll();
    EXPECT_FALSE(game.Buy(1, target).IsAlive());
    game.Drag(game.OnScreen(offTarget), game.OnScreen({0, 0}));
    EXPECT_EQ(game.CameraPosition(), Vector2(0));
    game.Drag(game.Card(0), game.Card(2));
    game.Run(0.5s);

    const Entity first = game.Buy(0, offTarget);
    game.Run(3s);
    EXPECT_EQ(game.Money(), 0);
    // One unit beside the target is near enough: the pipe snaps onto it, and the later move to (4,
    // 4) must leave it there.
    game.Move(first, target + Vector2(1, 0));
    game.Step();
    AwaitHand();

    game.Buy(0, target);  // onto the first: refused
    const Entity second = game.Buy(0, offTarget);
    game.Move(first, {4, 4});
    EXPECT_EQ(Game::PositionOf(first), target);
    game.Move(second, target + oneCellDown);
    AwaitHand();

    const Entity third = game.Buy(0, offTarget);
    game.Move(third, target);
    EXPECT_FALSE(tutorial.IsAlive());
}

}  // namespace
}  // namespace TheGame::Scripts::Tutorial
