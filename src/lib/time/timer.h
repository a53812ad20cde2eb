#pragma once

#include <algorithm>
#include <string>

#include "ecs/blank.h"
#include "engine/reflect/describe.h"

namespace QuarnLib::Utils {

/// A countdown held by value in a component and advanced by that component's system. Only the
/// duration is authored.
struct Timer {
    float duration = 0;             ///< seconds
    float timer = 0;                ///< seconds elapsed
    bool firtCompleteFlag = false;  ///< the first completion has been reported

    constexpr Timer() = default;
    constexpr explicit Timer(float duration, bool forceComplete = false)
        : duration(duration), timer(forceComplete ? duration : 0) {}

    bool Done() const { return timer >= duration; }
    float Duration() const { return duration; }
    float TimePassed() const { return timer; }
    float TimeRemaining() const { return duration - timer; }
    /// At most 1, and 1 for a duration of zero.
    float NormalizedTime() const { return duration == 0 ? 1 : std::min(timer / duration, 1.0F); }
    /// Rises to 1 at half time and falls back to 0.
    float NormalizedTimePingPong() const;

    /// True from the call after the one that reaches the duration, so that an effect shows its
    /// end value for one frame before it finishes.
    bool Update(float deltaTime) {
        if (Done()) return true;
        timer = std::min(timer + deltaTime, duration);
        return false;
    }

    /// Also tells whether this is the first true result since the timer was made or restarted.
    bool Update(float deltaTime, bool& isFirstComplete) {
        const bool complete = Update(deltaTime);
        isFirstComplete = complete && !firtCompleteFlag;
        if (complete) firtCompleteFlag = true;
        return complete;
    }

    /// True on the very call that completes a period. The overshoot carries over, and is paid out
    /// one period per call.
    bool UpdateLooped(float deltaTime) {
        timer += deltaTime;
        if (!Done()) return false;
        timer -= duration;
        return true;
    }

    void Restart() { Restart(duration); }
    void Restart(float newDuration) { *this = Timer(newDuration); }
    /// Keeps the elapsed time, so the timer may be done at once, or no longer.
    void ChangeDuration(float newDuration) { duration = newDuration; }
    void ForceComplete() { timer = duration; }

    /// Elapsed time and duration, as in "0.25/2".
    std::string ToString() const;

    bool operator==(const Timer&) const = default;

    ENGINE_DESCRIBE(Timer, (), duration)
};

}  // namespace QuarnLib::Utils

// A timer that starts at zero is the blank one.
template <>
inline constexpr bool Quarn::Ecs::defaultIsBlank<QuarnLib::Utils::Timer> = true;
