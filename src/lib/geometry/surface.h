/*
 * Converts points between world space and a plane's own coordinates, by dot products one way and
 * sums of scaled axes the other. The two undo each other, apart from height, only while the axes
 * have length 1 and are perpendicular.
 */
#pragma once

#include "lib/vocabulary.h"

namespace Quarn::QuarnLib::Math {

/// A plane with coordinates of its own: x along `right`, y along `forward`, height along `up`.
struct Surface {
    Vector3 center;
    Vector3 up;
    Vector3 forward;
    Vector3 right;

    static Surface CreateSurface(const Vector3& center, const Vector3& up, const Vector3& forward) {
        // `up` and `forward` are stored as given; only `right` is normalized.
        return {center, up, forward, Engine::Normalized(Engine::Cross(up, forward))};
    }

    static Vector2 ToSurfacePos(const Surface& surface, const Vector3& posWorld) {
        const Vector3 offset = posWorld - surface.center;
        return {Engine::Dot(offset, surface.right), Engine::Dot(offset, surface.forward)};
    }

    static Vector3 ToWorldPos(const Surface& surface, const Vector2& posSurface, float height = 0) {
        return surface.center + surface.right * posSurface.x + surface.forward * posSurface.y +
               surface.up * height;
    }

    static Vector3 SnapToSurface(const Surface& surface, const Vector3& posWorld) {
        // The flat position has no height, so going back with the default of 0 lands on the plane.
        return ToWorldPos(surface, ToSurfacePos(surface, posWorld));
    }

    Quaternion Rotation() const { return Engine::LookRotation(forward, up); }

    bool operator==(const Surface&) const = default;
};

}  // namespace Quarn::QuarnLib::Math
