/*
 * Checks frame deadlines and frame lengths with made-up times, so nothing sleeps.
 */
#include "engine/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr FramePacer::Clock::time_point start;

TEST(FramePacer, OversleepingDoesNotPushLaterFramesBack) {
    FramePacer pacer(start);
    EXPECT_EQ(pacer.ScheduleFrame(start + 5ms, 50), start + 20ms);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(start + 23ms), 0.023F);
    // Counted from the deadline at 20 ms, not from the late wake at 23 ms.
    EXPECT_EQ(pacer.ScheduleFrame(start + 30ms, 50), start + 40ms);
}

TEST(FramePacer, AStallIsClampedAndNotMadeUpFor) {
    FramePacer pacer(start);
    EXPECT_EQ(pacer.ScheduleFrame(start + 3s, 50), start + 3s);
    EXPECT_EQ(pacer.BeginFrame(start + 3s), 0.1F);
    // The 20 ms grid starts again at 3 s, so missed frames are not caught up.
    EXPECT_EQ(pacer.ScheduleFrame(start + 3001ms, 50), start + 3020ms);
    // A rate of 0 means no waiting.
    EXPECT_EQ(pacer.ScheduleFrame(start + 3021ms, 0), start + 3021ms);
}

}  // namespace
}  // namespace Engine
