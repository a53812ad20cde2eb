#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/core/stopwatch.h"

namespace Quarn::Ecs {
class System;
}

namespace Quarn::QuarnEcs {

/// For profiling by hand: how long each system took the last time that a phase of it was timed.
class SystemExecutionTimer {
public:
    enum MethodType { Awake, Start, PreUpdate, Update, FixedUpdate, LateUpdate, NumberOfMethods };

    void StartWatch() { watch.Restart(); }

    void StopWatch(const Ecs::System& system, MethodType methodType) {
        watch.Stop();
        systemExeTimeDic[&system].at(methodType) = watch.ElapsedMilliseconds();
    }

    /// Whole milliseconds, by `MethodType`.
    std::unordered_map<const Ecs::System*, std::array<std::int64_t, NumberOfMethods>>
        systemExeTimeDic;

private:
    Engine::Stopwatch watch;
};

}  // namespace Quarn::QuarnEcs
