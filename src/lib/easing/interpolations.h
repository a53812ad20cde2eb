#pragma once

#include <span>
#include <type_traits>

#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "lib/containers/checked_index.h"
#include "lib/easing/easing.h"

/// Blending by a normalized time, and ways to reshape that time.
namespace Quarn::Tween::Interpolations {

// Nothing is clamped, so a curve that overshoots carries the result past its ends.
float Interpolate(float start, float end, float nTime, Easing::EasingFunction f);
template <Engine::Vector V>
V Interpolate(const V& start, const V& end, float nTime, Easing::EasingFunction f) {
    return Engine::LerpUnclamped(start, end, f(nTime));
}

/// With the values spread evenly over 0 to 1: the two around `nTime`, and the fraction between
/// them. Throws `std::out_of_range` for a time that lies outside the values.
template <class T>
void Sample(std::span<const std::type_identity_t<T>> values, float nTime, T& v1, T& v2, float& tt) {
    const float place = static_cast<float>(std::ssize(values) - 1) * nTime;
    v1 = ::QuarnLib::At(values, Engine::FloorToInt(place));
    v2 = ::QuarnLib::At(values, Engine::CeilToInt(place));
    tt = place - std::floor(place);
}

// The same two values, blended.
float Sample(std::span<const float> values, float nTime);
Engine::Vector3 Sample(std::span<const Engine::Vector2> values, float nTime);
Engine::Vector3 Sample(std::span<const Engine::Vector3> values, float nTime);
Engine::Quaternion Sample(std::span<const Engine::Quaternion> values, float nTime);

/// The time at which `Sample` gives element `i`.
float NormalizedIdx(int i, int length);

/// From 0 up to 1 and down again.
float PingPong(float normalizedTime);
/// Each swing leaves the rest value 0.5 for 0, crosses to 1 and comes back to rest.
float Swing(float normalizedTime, int nSwingNumber);
/// A sawtooth; it is back at 0 when the time is 1.
float Repeat(float normalizedTime, int nRepeat);
float PingPongRepeat(float normalizedTime, int nRepeat);

}  // namespace Quarn::Tween::Interpolations
