#pragma once

#include <cstdint>

namespace Engine {

/// Measures real time, summed over the spans between `Start` and `Stop`.
class Stopwatch {
public:
    void Start();
    void Stop();
    /// Stops, at zero.
    void Reset() { *this = {}; }
    /// Runs, from zero.
    void Restart();

    bool IsRunning() const { return running; }
    std::int64_t ElapsedNanoseconds() const;
    std::int64_t ElapsedMilliseconds() const { return ElapsedNanoseconds() / 1'000'000; }
    double ElapsedSeconds() const { return static_cast<double>(ElapsedNanoseconds()) * 1e-9; }

private:
    std::int64_t finishedSpans = 0;
    std::int64_t spanStart = 0;
    bool running = false;
};

}  // namespace Engine
