/*
 * Keeps two separate times: when the next frame is due and when the last one began.
 */
#include "engine/host/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace Engine {

FramePacer::Clock::time_point FramePacer::ScheduleFrame(Clock::time_point now,
                                                        int targetFrameRate) {
    if (targetFrameRate > 0) due += Clock::duration(std::chrono::seconds(1)) / targetFrameRate;
    // A deadline already past moves up to now, so no backlog builds up.
    due = std::max(due, now);
    return due;
}

float FramePacer::BeginFrame(Clock::time_point now) {
    const std::chrono::duration<float> elapsed = now - std::exchange(lastBegun, now);
    return std::min(elapsed.count(), maxFrameTime);
}

}  // namespace Engine
