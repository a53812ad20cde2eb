#pragma once

#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "lib/vocabulary.h"

/// Ray cuts, angles and projections. "Clockwise" is seen with x to the right and y up.
namespace QuarnLib::Math::VectorMath {

// The point of the ray's line that has that coordinate; not finite when the line never does.
Vector3 RayToPointAtX(const Engine::Ray& ray, float x);
Vector3 RayToPointAtY(const Engine::Ray& ray, float y);
Vector3 RayToPointAtZ(const Engine::Ray& ray, float z);
/// Where the ray's line meets the plane, even behind the origin; the origin when it is parallel.
Vector3 RayPointOnPlane(const Engine::Ray& ray, const Engine::Plane& plane);

/// Some unit vector at right angles to `vec`; zero for zero.
Vector3 GetOrthogonal(const Vector3& vec);

// Degrees in [0, 360); 0 when either vector is zero.
float ClockwiseAngle(const Vector2& from, const Vector2& to);
float ClockwiseAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

/// `v` without its part along the normal, which may have any length. A zero normal removes nothing.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
float DistanceOnPlane(const Vector3& v1, const Vector3& v2, const Vector3& planeNormal);
float DistanceOnPlaneXY(const Vector3& v1, const Vector3& v2);
float DistanceOnPlaneXZ(const Vector3& v1, const Vector3& v2);
float DistanceOnPlaneYZ(const Vector3& v1, const Vector3& v2);

// Component by component.
Vector3 Clamp(const Vector3& value, const Vector3& min, const Vector3& max);
Vector3 Clamp(const Vector3& value, float min, float max);

/// Counter-clockwise.
Vector2 Rotate(const Vector2& v, float degrees);
/// A quarter turn clockwise: the opposite sense of `Rotate`.
inline Vector2 Rotate90(const Vector2& v) {
    return {v.y, -v.x};
}
/// A quarter turn counter-clockwise.
inline Vector2 RotateMinus90(const Vector2& v) {
    return {-v.y, v.x};
}

}  // namespace QuarnLib::Math::VectorMath
