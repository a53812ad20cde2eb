/*
 * Pins down log capture, hashing, random numbers and fixed time steps, mostly against exact
 * values. The tests share no fixture, but the clock is global state. BeginFrame adds time to it,
 * TakeFixedStep takes steps out, and DropRunLocals puts it back to zero.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "engine/core/hash.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Log, TheNewestCaptureHearsAndKeepsTheLevelsApart) {
    const LogCapture outer;
    {
        const LogCapture inner;
        Log::Info("a");
        Log::Error("b");
        EXPECT_THAT(inner.Errors(), ElementsAre("b"));
    }
    Log::Warning("c");
    // One line proves that "a" and "b" went to the inner capture and not to both.
    EXPECT_EQ(outer.Lines().size(), 1);
    EXPECT_THAT(outer.Texts(LogLevel::Warning), ElementsAre("c"));
}

TEST(Hash, MatchesThePublishedValues) {
    EXPECT_THAT(Md5("abc"), ElementsAre(0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0, 0xd6, 0x96,
                                        0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72));
    EXPECT_EQ(XxHash32(""), 0x02cc5d05);
    EXPECT_EQ(XxHash32("abc"), 0x32d153ff);
}

TEST(Random, GivesTheSameNumbersEverywhere) {
    RandomGenerator random(0);
    EXPECT_EQ(random.NextBits(), 0xe220a839);
    EXPECT_EQ(random.NextBits(), 0x6e789e6a);
}

TEST(Random, AnIntegerRangeLeavesOutItsEnd) {
    RandomGenerator random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 2));
    EXPECT_THAT(seen, ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(random.Range(3, 3), 3);
    // The width of this range, 2^32 - 1, does not fit an int.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Time, ASecondOwesFiftyStepsAtAnyFrameRate) {
    for (const int rate : {1, 20, 50, 60, 144}) {
        int steps = 0;
        for (int frame = 0; frame < rate; ++frame) {
            // At rate 1 a single frame owes all 50 steps; at 144 many frames owe none, and the
            // remainder must carry over.
            Time::BeginFrame(1.0F / static_cast<float>(rate));
            while (Time::TakeFixedStep()) ++steps;
        }
        EXPECT_EQ(steps, 50) << rate;
        DropRunLocals();
        EXPECT_EQ(Time::Now(), 0);
    }
}

}  // namespace
}  // namespace Engine
