#pragma once

#include <chrono>

namespace Engine {

/// Works out when frames are due. Deadlines follow one another rather than the moments frames
/// really began, so oversleeping does not lower the rate; but lost time is never made up in a rush.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// The most that one frame covers, so that a stall does not fling things across the board.
    static constexpr float maxFrameTime = 0.1F;

    explicit FramePacer(Clock::time_point now) : due(now), lastBegun(now) {}

    /// When the next frame should begin; `now` if it is late already, or the rate is not positive.
    Clock::time_point ScheduleFrame(Clock::time_point now, int targetFrameRate);

    /// Returns the seconds that a frame beginning now covers.
    float BeginFrame(Clock::time_point now);

private:
    Clock::time_point due;
    Clock::time_point lastBegun;
};

}  // namespace Engine
