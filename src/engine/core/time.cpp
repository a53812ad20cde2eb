/*
 * Keeps the run's clock in one run-local value. BeginFrame adds the frame's length to the total
 * and to the time owed to physics, which TakeFixedStep then pays off one step at a time.
 */
#include "engine/core/time.h"

#include <cassert>

#include "engine/core/run_local.h"

namespace Engine::Time {
namespace {

struct Clock {
    float deltaTime = 0;
    float fixedDeltaTime = 0.02F;
    double now = 0;
    double owed = 0;
    std::int64_t frameCount = 0;
};

// Frames that add up to a whole step must owe it, however their floats were rounded.
constexpr double roundingSlack = 1e-7;

}  // namespace

float DeltaTime() {
    return RunLocal<Clock>().deltaTime;
}
double Now() {
    return RunLocal<Clock>().now;
}
std::int64_t FrameCount() {
    return RunLocal<Clock>().frameCount;
}
float FixedDeltaTime() {
    return RunLocal<Clock>().fixedDeltaTime;
}

void SetFixedDeltaTime(float seconds) {
    // A step of zero would be owed for ever, so a loop on TakeFixedStep would not end.
    assert(seconds > 0);
    RunLocal<Clock>().fixedDeltaTime = seconds;
}

void BeginFrame(float seconds) {
    auto& clock = RunLocal<Clock>();
    clock.deltaTime = seconds;
    clock.now += seconds;
    clock.owed += seconds;
    ++clock.frameCount;
}

bool TakeFixedStep() {
    auto& clock = RunLocal<Clock>();
    if (clock.owed + roundingSlack < clock.fixedDeltaTime) return false;
    // With steps of 0.02, a frame of 0.05 yields two, and the remaining 0.01 carries over.
    clock.owed -= clock.fixedDeltaTime;
    return true;
}

}  // namespace Engine::Time
