#pragma once

#include <cmath>
#include <limits>

namespace Engine {

constexpr float pi = 3.14159265F;
constexpr float degreesToRadians = 0.017453292F;
constexpr float radiansToDegrees = 57.29578F;

/// Unlike `std::clamp`, defined for crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min) return min;
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0F, 1.0F);
}

/// Blends numbers, vectors or colours, running on past the ends.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Blends numbers, vectors or colours, stopping at the ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the ends, from 0 to 1; 0 when they coincide.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0F : -1.0F;
}

inline float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + Sign(target - current) * maxStep;
}

/// `value` wrapped into [0, length].
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0F, length);
}

/// Toward zero. Defined for every input: it stops at the ends of the range, and NaN gives 0.
constexpr int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return value > Limits::min() ? static_cast<int>(value) : 0;
}

inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

}  // namespace Engine
