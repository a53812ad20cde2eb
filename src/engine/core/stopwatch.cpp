/*
 * Adds up finished spans and, while running, the open one, on a clock that never goes backwards.
 */
#include "engine/core/stopwatch.h"

#include <chrono>

namespace Engine {
namespace {

std::int64_t NowInNanoseconds() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void Stopwatch::Start() {
    if (running) return;
    spanStart = NowInNanoseconds();
    running = true;
}

void Stopwatch::Stop() {
    // Read before the flag falls, so that the open span still counts.
    finishedSpans = ElapsedNanoseconds();
    running = false;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

std::int64_t Stopwatch::ElapsedNanoseconds() const {
    return finishedSpans + (running ? NowInNanoseconds() - spanStart : 0);
}

}  // namespace Engine
