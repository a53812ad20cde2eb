#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace Engine {

/// Starts as the identity. `a * b` turns by `b`, then by `a`; `q * v` turns a vector.
using Quaternion = glm::quat;

Quaternion AngleAxis(float degrees, const Vector3& axis);

/// Degrees, applied about z, then x, then y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}

/// The angles, each in [0, 360), from which `Euler` makes this rotation.
Vector3 EulerAngles(const Quaternion& rotation);

/// Turns +z onto `forward`, with +y as near to `up` as can be. The identity for a zero `forward`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::up);

/// The shortest turn from one direction to another.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

inline Quaternion Inverse(const Quaternion& rotation) {
    return glm::conjugate(rotation);
}

/// The degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);

// All four take the shorter way round. `Slerp` turns at an even speed; `Lerp` is cheaper.
Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

/// The matrix that scales, then turns, then moves.
Matrix4 PoseMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

}  // namespace Engine
