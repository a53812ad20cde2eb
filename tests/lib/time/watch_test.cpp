/*
 * Checks a stopwatch whose spans nest and a sampler that averages repeated spans. StopWatch ends
 * the span started last, logs it under the given name and returns its length. The sign of the
 * result tells the unit: positive for milliseconds, otherwise ticks.
 */
#include "lib/time/watch.h"

#include <gmock/gmock.h>

#include <cmath>
#include <thread>

#include "engine/core/log.h"
#include "lib/time/sampler_watch.h"

namespace {

using namespace QuarnLib::Utils;
using namespace std::chrono_literals;

TEST(Watch, NestsAndLogsEachSpanInTheUnitItReturns) {
    const Engine::LogCapture log;
    Watch::StartWatch();
    std::this_thread::sleep_for(2ms);
    Watch::StartWatch();
    const std::int64_t inner = Watch::StopWatch("inner");
    const std::int64_t outer = Watch::StopWatch("outer");

    EXPECT_GE(outer, 2);
    // An inner span shorter than a millisecond comes back as negative ticks, so the comparison
    // holds in either unit.
    EXPECT_LT(inner, outer);
    // On a busy machine even the empty span can take a millisecond.
    const std::string innerTime = std::to_string(std::abs(inner)) + (inner > 0 ? " ms" : " ticks");
    EXPECT_THAT(log.Texts(Engine::LogLevel::Info),
                testing::ElementsAre("inner: completed in " + innerTime,
                                     "outer: completed in " + std::to_string(outer) + " ms"));
}

TEST(Watch, RefusesAStopWithoutAStart) {
    const Engine::LogCapture log;
    EXPECT_THROW(Watch::StopWatch("alone"), std::invalid_argument);
    Watch::StartWatch();
    Watch::StopWatch("paired");
    // A finished pair leaves no span behind for another stop to end.
    EXPECT_THROW(Watch::StopWatch("surplus"), std::invalid_argument);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info).size(), 1U);
}

TEST(SamplerWatch, AveragesItsSamples) {
    SamplerWatch watch;
    // Without samples there is nothing to divide by, and the mean is NaN.
    EXPECT_TRUE(std::isnan(watch.MeanTicks()));
    for (int sample = 0; sample < 2; ++sample) {
        watch.Start();
        std::this_thread::sleep_for(1ms);
        watch.Stop();
    }
    // The samples add up; the bound counts a tick as a nanosecond, for two sleeps of 1 ms.
    EXPECT_GE(watch.ticks, 2'000'000);
    EXPECT_EQ(watch.MeanTicks(), static_cast<double>(watch.ticks) / 2);
}

}  // namespace
