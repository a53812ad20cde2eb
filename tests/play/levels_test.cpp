/*
 * Plays the levels with scripted players and checks that they can be won at the intended pace,
 * without long waits or floods. Win is the common path: it lets a route player finish the level
 * that is open while a watch follows the water, prints the figures and checks them. The campaign
 * goes through the levels in one game, whereas the parameterized tests open each level in a game
 * of its own. The clumsy builder stands in for a poor player, of whom no win is expected.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "clumsy_builder.h"
#include "driver/water_watch.h"
#include "engine/storage/files.h"
#include "route_player.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

// Under the sanitizers an hour of play takes too long, and shows no more than a few minutes do.
#ifdef RILLWORKS_CHECKED
constexpr bool playsEveryLevel = false;
#else
// When this is false, the campaign stops after level 2 and the tests built on EveryLevel are
// skipped.
constexpr bool playsEveryLevel = true;
#endif

constexpr int firstFreeLevel = 2;
constexpr int lastLevel = 15;
constexpr Seconds longestFairWait = 20s;

/// Free water falls as one stream: it gathers nowhere and is not flung about.
void ExpectNoFlood(const WaterReport& water) {
    std::printf("  water: at most %3d drops standing, fastest throw %4.1f a second\n",
                water.mostStanding, water.fastestThrow);
    EXPECT_LE(water.mostStanding, mostStandingDrops);
    EXPECT_LE(water.fastestThrow, outletSpeed);
}

// Needs a level that is already open. Its expectations do not stop the caller, so a test that goes
// on to the next level must check the report itself.
PlayReport Win(Game& game, Merging merging = Merging::WhenItPays) {
    // Made before the player starts, so that it sees the whole of the play.
    const WaterWatch water(game);
    const PlayReport report = RoutePlayer(game, merging).Play();
    std::printf(
        "level %2d: %3.0f s, longest wait %4.1f s, %2d purchases, %2d merges, %2d rerolls, "
        "$%d in hand against a card at $%d\n",
        game.LevelNo(), report.time.count(), report.longestWait.count(), report.purchases,
        report.merges, report.rerolls, game.Money(), game.Price());
    EXPECT_TRUE(report.won);
    ExpectNoFlood(water.Report());
    // Money that piles up would make merging pointless.
    EXPECT_LE(game.Money(), 3 * game.Price());
    return report;
}

/// From a minute for the first level after the tutorial to five for the last.
Seconds IntendedTime(int levelNo) {
    // The cast matters: whole-number division would give 0 for every level before the last.
    const float progress =
        static_cast<float>(levelNo - firstFreeLevel) / (lastLevel - firstFreeLevel);
    // Level 2 gets 1 minute, level 8 gets 1 + 6/13 * 4, or about 2.8, and level 15 gets 5.
    return 1min + progress * Seconds(4min);
}

TEST(Campaign, IsWonFromTheFirstLaunchIntoTheReplayedLevelsAtTheIntendedPace) {
    Game game;
    game.Boot();
    // The full run goes one level past the last, to 16, to reach the replayed ones.
    for (int levelNo = 1; levelNo <= (playsEveryLevel ? lastLevel + 1 : firstFreeLevel);
         ++levelNo) {
        SCOPED_TRACE("level " + std::to_string(levelNo));
        ASSERT_EQ(game.LevelNo(), levelNo);
        const PlayReport report = Win(game);
        ASSERT_TRUE(report.won);
        EXPECT_EQ(report.firstWait.count(), 0);
        EXPECT_LE(report.longestWait.count(), longestFairWait.count());
        if (levelNo >= firstFreeLevel && levelNo <= lastLevel) {
            // The ratio may lie between 0.7 and 1.3, so level 2 may take from 42 to 78 seconds.
            EXPECT_NEAR(report.time / IntendedTime(levelNo), 1, 0.3);
        }
        game.Continue();
    }
    // Only the beginning is compared, since a full run logs more levels. The start of level 3 is
    // there even in the short run, because Continue is called after level 2 as well.
    EXPECT_THAT(Engine::Files::ReadText(game.DataFolder().Path() / "analytics.jsonl"),
                testing::StartsWith(R"({"event":"level_started","level":1}
{"event":"level_completed","level":1}
{"event":"level_started","level":2}
{"event":"level_completed","level":2}
{"event":"level_started","level":3}
)"));
}

class EveryLevel : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, here and in the fixtures derived
        // from this one.
        if (!playsEveryLevel) GTEST_SKIP() << "played in the release build";
    }
};

TEST_P(EveryLevel, IsNeitherWonByWaitingNorLostByRerollingAllTheMoneyAway) {
    Game game;
    game.Open(GetParam());
    ASSERT_FALSE(game.RunUntil([&] { return game.IsWon(); }, 5min));

    // The money comes in more slowly than the button takes it.
    const int rerollPrice = game.Price() / 2;
    // Caps the loop, so that it ends even if the money never falls below the price.
    const int mostRerolls = game.Money();
    for (int i = 0; i < mostRerolls && game.Money() >= rerollPrice; ++i) game.Reroll();
    // Tells a loop that ran out of money from one that stopped at the cap.
    ASSERT_LT(game.Money(), rerollPrice);
    Win(game);
}

// The end of the range is left out, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(firstFreeLevel, lastLevel + 1),
                         testing::PrintToStringParamName());

class ClumsyBuilding : public EveryLevel {};

TEST_P(ClumsyBuilding, FloodsNothing) {
    Game game;
    game.Open(GetParam());
    const WaterWatch water(game);
    const auto [tries, placed] = ClumsyBuilder(game).Play(2min);
    std::printf("level %2d: %2d pipes let go under the water, %2d of them placed\n", game.LevelNo(),
                tries, placed);
    // Three tries make one whole bowl, and one of its pipes may be refused.
    EXPECT_GE(tries, GetParam() == 1 ? 1 : 3);  // the tutorial holds the cards back
    EXPECT_GE(placed, GetParam() == 1 ? 1 : 2);
    ExpectNoFlood(water.Report());
}

INSTANTIATE_TEST_SUITE_P(Levels, ClumsyBuilding, testing::Range(1, lastLevel + 1),
                         testing::PrintToStringParamName());

class Merges : public EveryLevel {};

TEST_P(Merges, AreNotNeededButWinFaster) {
    // Each run has its own game opened at the same level, so the two differ only in whether the
    // player merges.
    const auto play = [](Merging merging) {
        Game game;
        game.Open(GetParam());
        const PlayReport report = Win(game, merging);
        EXPECT_LE(report.longestWait.count(), longestFairWait.count());
        return report;
    };
    // Win also checks that the level is won, which is what shows that merges are not needed.
    const PlayReport plain = play(Merging::Never);
    EXPECT_LT(play(Merging::WhenItPays).time.count(), plain.time.count());
}

INSTANTIATE_TEST_SUITE_P(Levels, Merges, testing::Range(4, lastLevel + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Testing
