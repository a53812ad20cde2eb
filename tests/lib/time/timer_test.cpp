/*
 * Pins down when a timer reports completion and how its readings behave at the edges. Update looks
 * at the time gathered by earlier calls before it adds the new step, so completion shows one call
 * late. UpdateLooped adds the step first and then takes off at most one period per call.
 */
#include "lib/time/timer.h"

#include <gtest/gtest.h>

#include "engine/storage/json.h"
#include "support/allocations.h"

namespace {

using QuarnLib::Utils::Timer;

TEST(Timer, ReportsCompletionOneCallAfterReachingItsDuration) {
    Timer timer(1);
    EXPECT_FALSE(timer.Update(0.5F));
    EXPECT_FALSE(timer.Done());
    // 0.5 + 3 would be 3.5, but the elapsed time is held at the duration, 1.
    EXPECT_FALSE(timer.Update(3));
    EXPECT_TRUE(timer.Done());
    EXPECT_EQ(timer.NormalizedTime(), 1);
    EXPECT_TRUE(timer.Update(0.5F));
    EXPECT_EQ(timer.TimePassed(), 1);
}

TEST(Timer, IsCompleteFromTheStartWithNoDurationOrWhenForced) {
    // With no duration the normalized time must still be 1, not the result of dividing by zero.
    for (Timer timer : {Timer(), Timer(2, true)}) {
        EXPECT_TRUE(timer.Update(0.5F));
        EXPECT_EQ(timer.TimeRemaining(), 0);
        EXPECT_EQ(timer.NormalizedTime(), 1);
        EXPECT_EQ(timer.NormalizedTimePingPong(), 0);
    }
}

TEST(Timer, ReportsTheFirstCompletionOncePerRestart) {
    Timer timer(1);
    const auto step = [&] {
        // Starts as true, so Update has to clear it whenever this is not the first completion.
        bool first = true;
        const bool complete = timer.Update(1, first);
        return std::pair(complete, first);
    };
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(step(), std::pair(false, false));
        EXPECT_EQ(step(), std::pair(true, true));
        // Forcing a timer that has already reported does not bring the first report back; only the
        // restart does.
        timer.ForceComplete();
        EXPECT_EQ(step(), std::pair(true, false));
        timer.Restart();
    }
}

TEST(Timer, PaysOutALongLoopedStepOnePeriodPerCall) {
    Timer timer(1);
    // 2.5 leaves 1.5, the empty step leaves 0.5, and two quarters then make exactly one more
    // period.
    EXPECT_TRUE(timer.UpdateLooped(2.5F));
    EXPECT_TRUE(timer.UpdateLooped(0));
    EXPECT_FALSE(timer.UpdateLooped(0.25F));
    EXPECT_TRUE(timer.UpdateLooped(0.25F));
    EXPECT_EQ(timer.TimePassed(), 0);
}

TEST(Timer, KeepsItsElapsedTimeWhenShortenedAndRunsBackward) {
    Timer timer(4);
    timer.Update(-1);
    EXPECT_EQ(timer.NormalizedTime(), -0.25F);
    // -1 + 4 = 3 of 4, or 0.75, which is halfway down the returning side of the ping-pong.
    timer.Update(4);
    EXPECT_EQ(timer.NormalizedTimePingPong(), 0.5F);
    // The 3 seconds stay as they are, while the normalized time is held at 1.
    timer.ChangeDuration(0.1F);
    EXPECT_TRUE(timer.Update(1));
    EXPECT_EQ(timer.NormalizedTime(), 1);
    EXPECT_EQ(timer.NormalizedTimePingPong(), 0);
    EXPECT_EQ(timer.ToString(), "3/0.1");
}

TEST(Timer, OnlyItsDurationIsAuthored) {
    // The elapsed time in the text is ignored, so the result equals a fresh timer.
    EXPECT_EQ(Engine::Json::Read<Timer>(R"({"duration": 2, "timer": 1})"), Timer(2));
}

TEST(Timer, AllocatesNothing) {
    Timer timer(1);
    const auto run = [&] {
        while (!timer.Update(0.1F)) timer.NormalizedTimePingPong();
        timer.Restart(2);
        timer.UpdateLooped(3);
    };
    EXPECT_EQ(Testing::AllocationsDuring(run), 0U);
}

}  // namespace
