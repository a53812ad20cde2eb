#pragma once

#include <cstdint>

#include "engine/core/stopwatch.h"

namespace QuarnLib::Utils {

/// Adds up many measurements of one span of code.
class SamplerWatch {
public:
    std::int64_t ticks = 0;  ///< nanoseconds, over all samples
    std::int64_t nSamples = 0;

    void Start() { watch.Restart(); }

    void Stop() {
        watch.Stop();
        ticks += watch.ElapsedNanoseconds();
        ++nSamples;
    }

    /// NaN before the first sample.
    double MeanTicks() const { return static_cast<double>(ticks) / static_cast<double>(nSamples); }

private:
    Engine::Stopwatch watch;
};

}  // namespace QuarnLib::Utils
