#pragma once

#include <concepts>

#include <glm/glm.hpp>

#include "engine/math/scalar.h"

namespace Engine {

// Vectors start at zero and matrices at the identity. `Vector2(v)` drops z; `Vector3(v, z)` adds
// it.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;

template <class T>
concept Vector = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4>;

/// The world is left-handed: z points into the screen.
namespace Axis {
inline const Vector3 right{1, 0, 0};
inline const Vector3 up{0, 1, 0};
inline const Vector3 forward{0, 0, 1};
}  // namespace Axis

/// A vector no longer than this has no direction.
constexpr float negligibleLength = 1e-5F;

template <Vector V>
float Dot(const V& a, const V& b) {
    return glm::dot(a, b);
}

inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}
/// Positive when `b` lies to the left of `a`.
inline float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

template <Vector V>
float SqrMagnitude(const V& v) {
    return Dot(v, v);
}

template <Vector V>
float Magnitude(const V& v) {
    return std::sqrt(SqrMagnitude(v));
}

template <Vector V>
float Distance(const V& a, const V& b) {
    return Magnitude(a - b);
}

/// Zero for a vector of negligible length.
template <Vector V>
V Normalized(const V& v) {
    const float length = Magnitude(v);
    return length > negligibleLength ? v / length : V(0);
}

template <Vector V>
bool Approximately(const V& a, const V& b) {
    return SqrMagnitude(a - b) < negligibleLength * negligibleLength;
}

template <Vector V>
bool IsFinite(const V& v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}

template <Vector V>
V MoveTowards(const V& current, const V& target, float maxStep) {
    const float distance = Distance(current, target);
    if (distance == 0 || distance <= maxStep) return target;
    return current + (target - current) / distance * maxStep;
}

template <Vector V>
V ClampMagnitude(const V& v, float maxLength) {
    return SqrMagnitude(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

/// Degrees from 0 to 180; 0 when either vector is zero.
template <Vector V>
float Angle(const V& a, const V& b) {
    constexpr float negligibleProduct = 1e-15F;
    const float lengths = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
    if (lengths < negligibleProduct) return 0;
    return std::acos(Clamp(Dot(a, b) / lengths, -1.0F, 1.0F)) * radiansToDegrees;
}

/// Degrees, positive for a turn that takes x toward y.
inline float SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Sign(Cross(from, to));
}

inline float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

}  // namespace Engine
