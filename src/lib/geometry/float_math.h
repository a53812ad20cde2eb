#pragma once

#include <cmath>
#include <numeric>
#include <span>

#include "engine/core/random.h"
#include "engine/math/scalar.h"

/// Remapping, stepping and averaging of floats. Nothing is clamped unless it says so.
namespace Quarn::QuarnLib::Math::FloatMath {

constexpr float Normalize(float value, float min, float max) {
    return (value - min) / (max - min);
}

constexpr float Remap(float normalizedValue, float newMin, float newMax) {
    return Engine::LerpUnclamped(newMin, newMax, normalizedValue);
}

constexpr float Remap(float value, float min, float max, float newMin, float newMax) {
    return Remap(Normalize(value, min, max), newMin, newMax);
}

/// Clamped to [0, 1].
constexpr float Remap01(float input, float previousMax) {
    return Engine::Clamp01(input / previousMax);
}

/// Zero has a sign of its own.
constexpr bool AreSignsSame(float a, float b) {
    return (a < 0 && b < 0) || (a > 0 && b > 0) || (a == 0 && b == 0);
}

inline float RandomSign() {
    return Engine::Random::Value() < 0.5F ? -1.0F : 1.0F;
}

/// A straight ramp from 0 at `min` to 1 at `max`, level outside them.
constexpr float SmoothStep(float value, float min, float max) {
    if (value < min) return 0;
    return value > max ? 1 : Normalize(value, min, max);
}

constexpr float Step(float value, float min) {
    return value < min ? 0.0F : 1.0F;
}

/// `value` wrapped into [min, max].
inline float Repeat(float value, float min, float max) {
    return Engine::Repeat(value - min, max - min) + min;
}

/// NaN for no values.
inline float Mean(std::span<const float> values) {
    return std::accumulate(values.begin(), values.end(), 0.0F) / static_cast<float>(values.size());
}

/// The blend factor that closes in on a target at the same pace at any frame rate.
inline float LerpT(float deltaTime, float sharpness = 10) {
    return 1 - std::exp(-deltaTime * sharpness);
}

}  // namespace Quarn::QuarnLib::Math::FloatMath
