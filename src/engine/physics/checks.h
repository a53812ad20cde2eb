#pragma once

#include <stdexcept>
#include <string>

#include "engine/math/quaternion.h"

/// Keeps from the solvers the numbers that they cannot survive.
namespace Engine::Checks {

/// Far beyond any world, and small enough that its fourth power is still a float.
constexpr float largestValue = 1e9F;

/// A shape that is smaller than this is left out of the world.
constexpr float leastLength = 1e-4F;
/// To a query, shapes this near are touching, so that rounding does not decide.
constexpr float tolerance = 1e-5F;

/// False for NaN too.
inline bool IsSound(float value) {
    return std::abs(value) <= largestValue;
}

template <Vector V>
bool IsSound(const V& v) {
    return glm::all(glm::lessThanEqual(glm::abs(v), V(largestValue)));
}

inline bool IsSound(const Quaternion& q) {
    return IsSound(Vector4(q.x, q.y, q.z, q.w));
}

inline bool IsSound(const Matrix4& m) {
    return IsSound(m[0]) && IsSound(m[1]) && IsSound(m[2]) && IsSound(m[3]);
}

template <class T>
void RequireSound(const T& value, const char* name) {
    if (IsSound(value)) return;
    throw std::invalid_argument(std::string(name) + " is not finite, or is far too large");
}

inline void RequireSize(float value, const char* name) {
    RequireSound(value, name);
    if (value < 0) throw std::invalid_argument(std::string(name) + " is negative");
}

template <Vector V>
void RequireSize(const V& value, const char* name) {
    for (int axis = 0; axis < V::length(); ++axis) RequireSize(value[axis], name);
}

}  // namespace Engine::Checks
