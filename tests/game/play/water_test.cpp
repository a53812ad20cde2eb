/*
 * Checks water from the tap to the payout by running small boards for simulated seconds, then
 * counting drop entities, reading their positions or comparing the balance. Where flow is
 * measured, a TestBoard is opened in a Game and stepped, and a WaterWatch reports on drops that
 * stand or are thrown. Other tests set component fields or call a system directly to reach a state
 * without playing up to it. Money text is checked without a board.
 */
#include <gmock/gmock.h>

#include <random>
#include <unordered_set>

#include "driver/test_board.h"
#include "driver/water_watch.h"
#include "ecs/blank.h"
#include "game/play/fluid/fluid_comp.h"
#include "game/play/fluid/fluid_flow_in_pipe_system.h"
#include "game/play/fluid/fluid_spawn_system.h"
#include "game/play/map/world_map_system.h"
#include "game/play/money/money_collector_system.h"
#include "game/play/money/money_format.h"
#include "game/play/save/level_data.h"
#include "support/points.h"

namespace TheGame::Scripts {
namespace {

using namespace std::chrono_literals;
using MoneyCollector::MoneyCollectorComp, MoneyCollector::MoneyCollectorSystem;
using Pipe::FluidFlowInPipeComp;
using Testing::Game, Testing::TestBoard;

/// The drops that are inside the pipe at that point.
std::vector<Entity> DropsIn(const Game& game, const Vector2& pipePosition) {
    std::vector<Entity> drops = game.All<FluidFlowInPipeComp>();
    std::erase_if(drops, [&](Entity drop) {
        const auto& flow = drop.GetComponent<FluidFlowInPipeComp>();
        // A free drop is sorted out before its pipeEntity is looked at. Positions are compared
        // exactly, so callers must pass the very point at which the pipe lies.
        return !flow.inPipe || Game::PositionOf(flow.pipeEntity) != pipePosition;
    });
    return drops;
}

// The parameters are the frame rate and the order in which the pieces are listed: 0 as written, 1
// reversed, above 1 shuffled with that number as the seed.
class WaterChain : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(WaterChain, PassesTwelveJointsOfEveryKind) {
    const auto [framesPerSecond, orderSeed] = GetParam();
    TestBoard board{.pipes = {{"tap", {0, 0}},
                              {"straight_vertical", {0, -3}},
                              {"elbow_up_right", {0, -6}},
                              {"straight_horizontal", {3, -6}},
                              {"crossing", {6, -6}},
                              {"long_horizontal", {10.5F, -6}},
                              {"elbow_up_left", {15, -6}},
                              {"long_vertical", {15, -1.5F}},
                              {"elbow_down_right", {15, 3}},
                              {"elbow_down_left", {18, 3}},
                              {"crossing", {18, 0}},
                              {"u_bend", {19.5F, -3}},
                              {"elbow_down_right", {21, 0}}}};
    // Taken before the reordering, after which back() may be some other piece.
    const Vector2 last = board.pipes.back().position;
    if (orderSeed == 1) std::ranges::reverse(board.pipes);
    if (orderSeed > 1) std::ranges::shuffle(board.pipes, std::mt19937(orderSeed));
    Game game;
    game.Host().SetFrameTime(1.0F / static_cast<float>(framesPerSecond));
    board.OpenIn(game);

    std::unordered_set<Entity> sent;
    std::unordered_set<Entity> arrived;
    // Only drops seen in the first 5 of 12 seconds count as sent, which leaves even the latest of
    // them 7 seconds to reach the last piece. The sets count a drop once, however many frames it
    // is seen in.
    for (int frame = 0; frame < 12 * framesPerSecond; ++frame) {
        game.Step();
        if (frame < 5 * framesPerSecond) {
            for (const Entity drop : game.All<Fluid::FluidComp>()) sent.insert(drop);
        }
        for (const Entity drop : DropsIn(game, last)) {
            if (sent.contains(drop)) arrived.insert(drop);
        }
    }
    EXPECT_GE(sent.size(), 100);
    EXPECT_GE(100 * arrived.size(), 99 * sent.size());
}

INSTANTIATE_TEST_SUITE_P(RatesAndOrders, WaterChain,
                         testing::Combine(testing::Values(20, 30, 60, 144),
                                          testing::Values(0, 1, 2)));

/// Two elbows and a straight, right under the first stream, and a U-bend's cup under the second.
const TestBoard bowls{.pipes = {{"tap", {-3, 9}},
                                {"straight_vertical", {-3, 6}},
                                {"elbow_up_right", {-6, -3}},
                                {"straight_horizontal", {-3, -3}},
                                {"elbow_up_left", {0, -3}},
                                {"tap", {6, 9}},
                                {"straight_vertical", {6, 6}},
                                {"u_bend", {7.5F, 0}}},
                      .cards = {"straight_horizontal", "elbow_up_right", "crossing"}};

TEST(Water, FallsThroughBowlsOfPipesWithoutGathering) {
    Game game;
    bowls.OpenIn(game);
    const Testing::WaterWatch water(game);
    game.Run(20s);
    EXPECT_LE(water.Report().mostStanding, Testing::mostStandingDrops);
}

TEST(Water, APipePutDownOntoAStreamOrAPoolFlingsNoDrop) {
    const std::pair<int, Vector2> cases[] = {
        {0, {-3, 1}}, {1, {-3, 1}}, {2, {-3, 1}}, {0, {-3, 0}}, {0, {-2.6F, 0.4F}}};
    for (const auto& [card, place] : cases) {
        Game game;
        bowls.OpenIn(game);
        game.Run(12s);
        // Set up after the 12 seconds of settling, just before the pipe is laid, so that the
        // report concerns the purchase and not the first filling of the bowls.
        const Testing::WaterWatch water(game);
        const Entity pipe = game.Buy(card, place);
        game.Run(1s);
        // A refused purchase would disturb no water, and the speed check would then pass without
        // proving anything.
        EXPECT_TRUE(pipe.IsAlive()) << card << " at " << place.y << " was not put down";
        EXPECT_LE(water.Report().fastestThrow, Testing::outletSpeed) << card << " at " << place.y;
    }
}

TEST(Water, ACollectorPaysForEachBatchByItsLevel) {
    Game game;
    TestBoard().OpenIn(game);
    const Entity pipe = game.Pipes().at(1);
    pipe.GetComponent<Pipe::PipeComp>().pipeLevel = 3;
    const int batch = pipe.GetComponent<MoneyCollectorComp>().particleAmountToMoney;
    game.Run(1s);
    const int before = game.Money();
    game.Run(
        Testing::Seconds(static_cast<float>(batch) / 2));  // ten batches at twenty drops a second
    // At level 3 a batch pays 32, so ten batches bring 320. One batch more or less is allowed, as
    // the span may begin or end partway through one.
    EXPECT_NEAR(game.Money() - before, 10 * 32, 32);

    // One short of the largest int, the next payout of 32 would overflow; the balance must stop at
    // INT_MAX instead. PayOut is capped by itself too, as level 40 shows.
    LevelData::SetMoney(INT_MAX - 1);
    game.Run(Testing::Seconds(batch));
    EXPECT_EQ(game.Money(), INT_MAX);
    EXPECT_EQ(MoneyCollectorSystem::PayOut(8), 2304);
    EXPECT_EQ(MoneyCollectorSystem::PayOut(40), INT_MAX);
}

TEST(Water, APipeThatIsPickedUpSpillsAndTakesNoMore) {
    Game game;
    TestBoard().OpenIn(game);
    game.Run(1s);
    ASSERT_GE(DropsIn(game, {-3, 6}).size(), 3);
    // No release follows, so the pipe stays in hand for the half second. The tap above it still
    // runs, so an empty pipe means both that the old drops left and that no new ones entered.
    game.Press(game.OnScreen({-3, 6}));
    game.Run(0.5s);
    EXPECT_THAT(DropsIn(game, {-3, 6}), testing::IsEmpty());
}

TEST(Water, ALongFrameOwesWavesStrungOutTowardTheLastDrop) {
    Game game;
    TestBoard().OpenIn(game);
    game.Run(0.5s);
    auto& tap = game.All<FluidSpawner::FluidSpawnerComp>()
                    .at(0)
                    .GetComponent<FluidSpawner::FluidSpawnerComp>();

    // The time between waves, a frame, the waves it owes and the time left toward the next.
    const std::tuple<float, float, int, float> cases[] = {{0.05F, 0.16F, 3, 0.01F},
                                                          {0, 0.025F, 2, 0.005F}};
    // In the first case 0.16 s holds three waves of 0.05 s and leaves 0.01 s. In the second the
    // interval of 0 is raised to 0.01 s, so 0.025 s holds two waves and leaves 0.005 s.
    for (const auto& [flowDuration, frame, waves, left] : cases) {
        tap.flowDuration = flowDuration;
        // Zeroed so that time carried over from earlier frames cannot add a wave.
        tap.totalDuration = 0;
        const Entity last = tap.spawnedLastFluid;
        const std::vector<Entity> before = game.All<Fluid::FluidComp>();
        game.Host().SetFrameTime(frame);
        game.Step();
        game.Host().SetFrameTime(1.0F / 60);

        std::vector<Vector2> made;
        for (const Entity drop : game.All<Fluid::FluidComp>()) {
            if (std::ranges::find(before, drop) == before.end())
                made.push_back(Game::PositionOf(drop));
        }
        // The first of them starts at the spout, which has swayed on since.
        const Vector2 toward = Game::PositionOf(last);
        // The farthest from the earlier drop comes first, so made[0] is the one at the spout. With
        // three waves the others then stand one third and two thirds of the way from there to the
        // earlier drop.
        std::ranges::sort(made, std::greater{},
                          [&](const Vector2& at) { return Engine::Distance(at, toward); });
        ASSERT_EQ(made.size(), waves) << frame;
        for (int k = 1; k < waves; ++k) {
            const float along = static_cast<float>(k) / static_cast<float>(waves);
            EXPECT_THAT(made[k], Testing::IsAt(Engine::Lerp(made[0], toward, along), 1e-4F))
                << frame << " " << k;
        }
        EXPECT_NEAR(tap.totalDuration, left, 1e-5F) << frame;
        EXPECT_GE(tap.flowDuration, 0.01F);
    }
}

TEST(Water, EndsFortyBelowTheLowestPipeOrInSoakingGround) {
    const std::pair<std::string, float> cases[] = {
        {"", 6 - 40},
        {R"("Bog": {"template": "templates/bog.json", "position": [-3, -5]},)", -6},
        // Across the straight's outlet: the drops leave the pipe inside it, still protected.
        {R"("Bog": {"template": "templates/bog.json", "position": [-3, 4]},)", 6 - 40}};
    // The board's lowest pipe lies at y = 6, so free water ends near -34. The bog at y = -5 stops
    // it near -6, while the one at y = 4 must let it through to -34.
    for (const auto& [objects, end] : cases) {
        Game game;
        TestBoard{.moreObjects = objects}.OpenIn(game);
        game.Run(5s);
        float lowest = 0;
        for (const Entity drop : game.All<Fluid::FluidComp>())
            lowest = std::min(lowest, Game::PositionOf(drop).y);
        EXPECT_NEAR(lowest, end, 2);
    }
}

TEST(Water, OnlyWaterInPipesWinsARegion) {
    Game game;
    TestBoard{.regionCentre = {-3, 2}}.OpenIn(game);
    // For six seconds the stream falls through the region in the open, which must not count. The
    // pipe laid next at (-3, 3) carries the same water through it and wins.
    game.Run(6s);
    EXPECT_FALSE(game.IsWon());
    game.Buy(0, {-3, 3});
    EXPECT_TRUE(game.RunUntil([&] { return game.IsWon(); }));
}

TEST(Water, ARegionFallsBackOnlyWhenNearlyDry) {
    Game game;
    TestBoard().OpenIn(game);
    const Entity region = game.All<WorldMap::WorldStatesComp>().at(0);
    // The order matters, as each step starts from the state that the one before left: 0.5 is too
    // little to complete the region, yet 0.2 is enough to keep it complete after 0.99.
    const std::pair<float, bool> steps[] = {
        {0.5F, false}, {0.99F, true}, {0.2F, true}, {0.19F, false}};
    for (const auto& [fill, complete] : steps) {
        game.GetSystem<WorldMap::WorldMapSystem>().CheckStateStats(region, fill);
        EXPECT_EQ(region.HasTag<WorldMap::StateCompleteTag>(), complete) << fill;
    }
}

TEST(Water, ARegionsRecordHoldsItsNineFieldsAndNothingOfHowItIsShown) {
    // Its arrays copy and compare a region's record whole; how far a field has come into flower
    // is the map's to keep, not the region's.
    EXPECT_EQ(Quarn::Ecs::Detail::PartCount<WorldMap::WorldStatesComp>(), 1 + 9U);
}

TEST(Water, ARegionsTargetCanBeMeasuredFromItsMeshes) {
    Game game;
    const auto object = game.Spawn(R"({
        "scale": [2, 3, 1], "MeshFilter": {"mesh": {"primitive": "Quad"}},
        "WorldStatesSerialized": {"component": {"linkedStates": ["Islet"]}},
        "children": {"Islet": {"scale": [-0.5, 1, 1], "MeshFilter": {"mesh": {"primitive": "Quad"}}}}
    })");
    const auto region = object->GetBehaviour<WorldMap::WorldStatesSerialized>();
    region->CalculateArea();
    // A quad is 1 by 1, so the region's own mesh covers 2 x 3 = 6. The child inherits that scale
    // and covers 1 x 3 = 3; its negative scale mirrors it and must not subtract.
    EXPECT_FLOAT_EQ(region->component.targetFluidFromArea, 6 + 3);
}

TEST(Water, ATapsRecordsShareOneGradient) {
    using FluidSpawner::FluidSpawnerComp, FluidSpawner::FluidSpawnerSerialized;
    Game game;
    TestBoard().OpenIn(game);
    const auto tap = game.Spawn(R"({"GameObjectEntity": {}, "FluidSpawnerSerialized": {"component":
        {"fluidColorGradient": {"keys": [{"time": 1, "color": "#1fa5f5"}]}}}})");
    const Entity entity = GameObjectEntity::CreateEntity(game.Controller()->GetWorld(), tap);
    const FluidSpawnerComp copy = entity.GetComponent<FluidSpawnerComp>();
    ASSERT_TRUE(copy.fluidColorGradient);
    EXPECT_EQ(copy.fluidColorGradient->keys.size(), 1U);
    EXPECT_NE(copy.fluidColorGradient,
              tap->GetBehaviour<FluidSpawnerSerialized>()->component.fluidColorGradient)
        << "an instance of a template has its own";
    // Cleared through the copy and seen through the entity's component: copying the record copies
    // the pointer, not the gradient.
    copy.fluidColorGradient->keys.clear();
    EXPECT_TRUE(entity.GetComponent<FluidSpawnerComp>().fluidColorGradient->keys.empty());
}

TEST(Water, ABatchSizeBelowOneCountsAsOne) {
    Game game;
    const std::string greedy = R"("Greedy": {
        "template": "templates/pipes/straight_vertical.json", "position": [-3, 6],
        "MoneyCollectorSerialized": {"component": {"particleAmountToMoney": 0}}},)";
    TestBoard{.pipes = {{"tap", {-3, 9}}}, .moreObjects = greedy}.OpenIn(game);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Greedy")));
    game.Run(1s);
    const int before = game.Money();
    game.Run(1s);
    // With a batch of one every drop pays, so twenty drops a second at 4 apiece bring 80, give or
    // take one drop.
    EXPECT_NEAR(game.Money() - before, 20 * 4, 4);
}

TEST(MoneyFormat, PicksTheUnitByMagnitude) {
    // The unit is picked from the value before rounding, so 999,999 stays in thousands and reads
    // 1000.00K. A half rounds up: 1,125 is 1.125K and becomes 1.13K.
    const std::pair<int, const char*> cases[] = {{0, "$0"},
                                                 {999, "$999"},
                                                 {1'000, "$1.00K"},
                                                 {1'125, "$1.13K"},
                                                 {999'999, "$1000.00K"},
                                                 {2'500'000, "$2.50M"},
                                                 {1'000'000'000, "$1.00B"},
                                                 {INT_MAX, "$2.15B"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(MoneyFormat::GetMoneyText(value), text) << value;
}

}  // namespace
}  // namespace TheGame::Scripts
