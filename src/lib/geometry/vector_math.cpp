/*
 * Intersects rays with planes, measures clockwise angles, and projects, clamps and rotates
 * vectors. Distances on a plane are taken between the projections of both points, and the
 * axis-named versions only supply the normal.
 */
#include "lib/geometry/vector_math.h"

namespace QuarnLib::Math::VectorMath {
namespace {

using namespace Engine;

Vector3 RayToPointAt(const Ray& ray, int axis, float coordinate) {
    // Solves origin + direction * d = coordinate for d. From 5 with direction -1 to 0, d is 5. The
    // direction must have a part along the axis, and d is negative when the coordinate lies behind
    // the origin.
    return ray.GetPoint((ray.origin[axis] - coordinate) / -ray.direction[axis]);
}

float Clockwise(float signedAngle) {
    // Signed angles count counter-clockwise as positive, so 90 becomes 270 and -90 becomes 90.
    return signedAngle > 0 ? 360 - signedAngle : std::abs(signedAngle);
}

}  // namespace

Vector3 RayToPointAtX(const Ray& ray, float x) {
    return RayToPointAt(ray, 0, x);
}
Vector3 RayToPointAtY(const Ray& ray, float y) {
    return RayToPointAt(ray, 1, y);
}
Vector3 RayToPointAtZ(const Ray& ray, float z) {
    return RayToPointAt(ray, 2, z);
}

Vector3 RayPointOnPlane(const Ray& ray, const Plane& plane) {
    // A ray without a distance to the plane falls back to distance 0.
    return ray.GetPoint(plane.DistanceAlong(ray).value_or(0.0F));
}

Vector3 GetOrthogonal(const Vector3& vec) {
    const Vector3 first = Normalized(Vector3(vec.z, vec.z, -vec.x - vec.y));
    // Both candidates have a zero dot product with `vec`. The first vanishes when z is 0 and x is
    // -y, as for (1,-1,0), where the second gives the direction of (1,1,1).
    return first != Vector3(0) ? first : Normalized(Vector3(-vec.y - vec.z, vec.x, vec.x));
}

float ClockwiseAngle(const Vector2& from, const Vector2& to) {
    return Clockwise(SignedAngle(from, to));
}

float ClockwiseAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Clockwise(SignedAngle(from, to, axis));
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqrLength = SqrMagnitude(planeNormal);
    // Dividing by the squared length lets the normal have any length but zero, which leaves `v`
    // unchanged.
    return sqrLength == 0 ? v : v - planeNormal * Dot(v, planeNormal) / sqrLength;
}

float DistanceOnPlane(const Vector3& v1, const Vector3& v2, const Vector3& planeNormal) {
    return Distance(ProjectOnPlane(v1, planeNormal), ProjectOnPlane(v2, planeNormal));
}

float DistanceOnPlaneXY(const Vector3& v1, const Vector3& v2) {
    return DistanceOnPlane(v1, v2, Axis::forward);
}

float DistanceOnPlaneXZ(const Vector3& v1, const Vector3& v2) {
    return DistanceOnPlane(v1, v2, Axis::up);
}

float DistanceOnPlaneYZ(const Vector3& v1, const Vector3& v2) {
    return DistanceOnPlane(v1, v2, Axis::right);
}

Vector3 Clamp(const Vector3& value, const Vector3& min, const Vector3& max) {
    return {Engine::Clamp(value.x, min.x, max.x), Engine::Clamp(value.y, min.y, max.y),
            Engine::Clamp(value.z, min.z, max.z)};
}

Vector3 Clamp(const Vector3& value, float min, float max) {
    return Clamp(value, Vector3(min), Vector3(max));
}

Vector2 Rotate(const Vector2& v, float degrees) {
    const float radians = degrees * degreesToRadians;
    // `RotateMinus90` is the counter-clockwise quarter turn here, so (1,0) turned by 90 degrees
    // gives (0,1).
    return v * std::cos(radians) + RotateMinus90(v) * std::sin(radians);
}

}  // namespace QuarnLib::Math::VectorMath
