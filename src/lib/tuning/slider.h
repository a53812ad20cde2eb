/*
 * Stores a range together with its length and a current value, which the factories and both
 * mutators clamp to the limits. Writing a field directly bypasses this, and a changed limit leaves
 * `lenght` stale.
 */
#pragma once

#include "engine/math/scalar.h"

namespace QuarnLib::Utils {

/// A value that stays between two limits, of which `max` is the greater.
struct Slider {
    float min = 0;
    float max = 0;
    float lenght = 0;  ///< max - min
    float value = 0;

    // `New(10, 20, 25)` stores a length of 10 and a value of 20.
    static constexpr Slider New(float min, float max, float initValue) {
        return {min, max, max - min, Engine::Clamp(initValue, min, max)};
    }
    static constexpr Slider New01(float initValue) { return New(0, 1, initValue); }
    static constexpr Slider NewMid(float min, float max) { return New(min, max, (min + max) / 2); }
    static constexpr Slider NewFull(float min, float max) { return New(min, max, max); }
    static constexpr Slider NewEmpty(float min, float max) { return New(min, max, min); }

    constexpr float Value() const { return value; }
    /// From 0 to 1.
    constexpr float Normalized() const { return (value - min) / lenght; }
    /// From -1 to 1.
    constexpr float SignedNormalized() const { return Normalized() * 2 - 1; }

    // Takes a fraction of the range: over 10 to 20, 0.25 gives 12.5, and 1.5 gives 25, which is
    // clamped to 20.
    constexpr void SetNormalizedValue(float nValue) {
        value = Engine::Clamp(min + lenght * nValue, min, max);
    }
    constexpr void Move(float movement) { value = Engine::Clamp(value + movement, min, max); }
};

}  // namespace QuarnLib::Utils
