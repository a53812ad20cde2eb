/*
 * Keeps open spans as a stack of stopwatches: `StartWatch` pushes one, and `StopWatch` pops the
 * newest, logs its time and returns it. Starts and stops must therefore balance, the innermost
 * span closing first.
 */
#include "lib/time/watch.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/stopwatch.h"

namespace QuarnLib::Utils::Watch {
namespace {

struct OpenSpans {
    std::vector<Engine::Stopwatch> stopwatches;
};

}  // namespace

void StartWatch() {
    Engine::RunLocal<OpenSpans>().stopwatches.emplace_back().Start();
}

std::int64_t StopWatch(std::string_view tag) {
    auto& stopwatches = Engine::RunLocal<OpenSpans>().stopwatches;
    if (stopwatches.empty()) {
        throw std::invalid_argument("StopWatch(\"" + std::string(tag) + "\") has no StartWatch");
    }
    // Copied because the readings below are taken after the stack entry is gone.
    Engine::Stopwatch watch = stopwatches.back();
    watch.Stop();
    stopwatches.pop_back();

    const std::string prefix = std::string(tag) + ": completed in ";
    if (const std::int64_t milliseconds = watch.ElapsedMilliseconds(); milliseconds != 0) {
        Engine::Log::Info(prefix + std::to_string(milliseconds) + " ms");
        return milliseconds;
    }
    const std::int64_t ticks = watch.ElapsedNanoseconds();
    Engine::Log::Info(prefix + std::to_string(ticks) + " ticks");
    // The sign carries the unit: 3 means 3 ms, while -250000 means 250000 ns.
    return -ticks;
}

}  // namespace QuarnLib::Utils::Watch
