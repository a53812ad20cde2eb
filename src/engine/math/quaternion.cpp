/*
 * Builds, takes apart and blends rotations, with angles in degrees outside and radians inside.
 * Directions that settle no rotation, being zero or parallel, get a fallback. The clamped blends
 * limit t and pass it to the unclamped ones, and RotateTowards turns its limit in degrees into
 * such a t.
 */
#include "engine/math/quaternion.h"

namespace Engine {
namespace {

constexpr float fullTurn = 360;

// How near to 1 a sine or cosine must be to count as a right or straight angle.
constexpr float nearlyOne = 0.999999F;

float WrappedDegrees(float radians) {
    const float degrees = Repeat(radians * radiansToDegrees, fullTurn);
    // Rounding can lift a tiny negative angle to 360 itself; this keeps the result below a full
    // turn.
    return degrees < fullTurn ? degrees : 0;
}

}  // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 direction = Normalized(axis);
    if (direction == Vector3(0)) return {};
    return glm::angleAxis(degrees * degreesToRadians, direction);
}

Quaternion Euler(const Vector3& degrees) {
    // The rightmost factor acts first: z, then x, then y. EulerAngles relies on this order, so the
    // two must change together.
    return AngleAxis(degrees.y, Axis::up) * AngleAxis(degrees.x, Axis::right) *
           AngleAxis(degrees.z, Axis::forward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vector3 &right = axes[0], &up = axes[1], &forward = axes[2];
    // Forward's y is -sin(x), and the hypotenuse is never negative, so x lies within 90 degrees of
    // zero before wrapping turns -30 into 330.
    const float x = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    if (std::abs(forward.y) > nearlyOne) {
        // Looking straight up or down, y and z turn about the same axis: y takes it all.
        return {WrappedDegrees(x), WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    }
    return {WrappedDegrees(x), WrappedDegrees(std::atan2(forward.x, forward.z)),
            WrappedDegrees(std::atan2(right.y, up.y))};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    const Vector3 x = Normalized(Cross(up, z));
    // With `up` along `forward` there is no sideways axis, so the shortest turn has to do.
    if (x == Vector3(0)) return FromToRotation(Axis::forward, z);
    // The second column is a fresh up at right angles to the others, so the given one may lean.
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    const float cosine = Dot(a, b);
    // The sum is the wanted quaternion times an unknown length, which normalising removes: a right
    // angle gives w = 1 / sqrt(2), the cosine of 45 degrees. For opposite vectors both parts
    // vanish, hence the other branch.
    if (cosine > -nearlyOne) return glm::normalize(Quaternion(1 + cosine, Cross(a, b)));
    // Any perpendicular axis serves a half turn; crossing with the axis that `a` leans on less
    // keeps the product away from zero.
    const Vector3& across = std::abs(a.x) < std::abs(a.y) ? Axis::right : Axis::up;
    return AngleAxis(fullTurn / 2, Cross(a, across));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = Inverse(a) * b;
    const float sine = Magnitude(Vector3(turn.x, turn.y, turn.z));
    // A quaternion and its negative are the same rotation, so dropping w's sign gives the shorter
    // way, 0 to 180 degrees.
    return 2 * std::atan2(sine, std::abs(turn.w)) * radiansToDegrees;
}

Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
    // The sign flips `to` when the two lie more than a quarter turn apart as 4D vectors, so the
    // blend takes the shorter way.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float degrees = Angle(from, to);
    // A limit of 30 on a turn of 90 gives t = 1/3. The test for 0 prevents a division by zero
    // under a negative limit.
    return degrees <= maxDegrees || degrees == 0 ? to
                                                 : SlerpUnclamped(from, to, maxDegrees / degrees);
}

Matrix4 PoseMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0),
            Vector4(axes[2] * scale.z, 0), Vector4(position, 1)};
}

}  // namespace Engine
