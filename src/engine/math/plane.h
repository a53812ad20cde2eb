#pragma once

#include <optional>

#include "engine/math/ray.h"

namespace Engine {

/// The points p with `Dot(normal, p) + distance == 0`.
struct Plane {
    Vector3 normal;
    float distance = 0;

    Plane() = default;
    Plane(const Vector3& normal, float distance) : normal(Normalized(normal)), distance(distance) {}
    Plane(const Vector3& normal, const Vector3& point)
        : normal(Normalized(normal)), distance(-Dot(this->normal, point)) {}
    /// Faces the side from which the three points run clockwise.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) : Plane(Cross(b - a, c - a), a) {}

    /// Positive on the side that the normal points to.
    float SignedDistance(const Vector3& point) const { return Dot(normal, point) + distance; }

    Vector3 ClosestPoint(const Vector3& point) const {
        return point - normal * SignedDistance(point);
    }

    /// How far along the ray's line the plane lies: negative behind the origin, none if parallel.
    std::optional<float> DistanceAlong(const Ray& ray) const {
        constexpr float negligibleSlope = 1e-7F;
        const float slope = Dot(ray.direction, normal);
        if (std::abs(slope) < negligibleSlope) return std::nullopt;
        return -SignedDistance(ray.origin) / slope;
    }

    /// How far the ray travels to meet the plane; none when it never does.
    std::optional<float> Raycast(const Ray& ray) const {
        const auto along = DistanceAlong(ray);
        return along > 0.0F ? along : std::nullopt;
    }

    bool operator==(const Plane&) const = default;
};

}  // namespace Engine
