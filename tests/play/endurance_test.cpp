#include <gtest/gtest.h>

#include "engine/physics2d/physics2d.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "game/play/save/level_data.h"
#include "random_player.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

// Any exception in the game is logged as an error, and any logged error fails the test. The
// relaunches along the way and at the end restore whatever was saved.
void Endure(int seed, int frames) {
    Game game;
    RandomPlayer(game, seed).Play(frames);
    game.Relaunch();
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothing) {
    Endure(GetParam(), 2'500);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 8));

/// Two million frames in all; run it with --gtest_also_run_disabled_tests.
class LongRandomPlay : public testing::TestWithParam<int> {};

TEST_P(LongRandomPlay, DISABLED_BreaksNothing) {
    constexpr int seeds = 25;
    for (int seed = GetParam() * seeds; seed < (GetParam() + 1) * seeds; ++seed) {
        SCOPED_TRACE(seed);
        Endure(seed, 10'000);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongRandomPlay, testing::Range(1, 9));

TEST(Endurance, TheSameSeedAndInputGiveTheSameGame) {
    const auto play = [] {
        Game game;
        RandomPlayer(game, 1).Play(2'000);
        std::vector<float> coordinates;
        for (const Entity entity : game.All<TransformComp>()) {
            coordinates.insert(coordinates.end(),
                               {Game::PositionOf(entity).x, Game::PositionOf(entity).y});
        }
        return std::pair(TheGame::Scripts::LevelData::Dump(), coordinates);
    };
    EXPECT_EQ(play(), play());
}

TEST(Endurance, FiftyLevelLoadsLeaveNothingBehind) {
    Game game({.graphics = true});
    game.Host().SetFrameTime(0.25F);
    const auto countsAfterLoads = [&](int loads) {
        for (int load = 0; load < loads; ++load) game.Open(load % 3);
        game.LoadSceneText("{}");
        game.Step();
        return std::tuple(Engine::Object::Count(), Engine::Physics2D::BodyCount(),
                          Engine::Graphics::ResourceCount());
    };
    // The first loads read the templates and draw the art, both of which are kept.
    const auto settled = countsAfterLoads(6);
    EXPECT_EQ(countsAfterLoads(50), settled);
}

}  // namespace
}  // namespace Testing
