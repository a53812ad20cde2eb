#pragma once

#include <box2d/box2d.h>

#include <array>
#include <span>

#include "engine/math/vector.h"

namespace Engine {

/// A convex shape that a query asks about: everything within a radius of a point, a segment or a
/// polygon.
class Probe2D {
public:
    Probe2D(std::span<const Vector2> corners, float radius);
    explicit Probe2D(const b2Fixture& fixture);

    const b2AABB& Bounds() const { return bounds; }
    bool Touches(const b2Fixture& fixture) const;

private:
    void Add(const b2Vec2& corner);
    /// From the point to the shape without its radius; 0 inside.
    float DistanceTo(const b2Vec2& point) const;

    std::array<b2Vec2, b2_maxPolygonVertices> corners{};
    int count = 0;
    float radius;
    b2AABB bounds{};
};

}  // namespace Engine
