/*
 * Tests whether a query's shape touches a fixture, with both in world space. Either constructor
 * feeds its corners through `Add`, which also grows the bounds that a search starts from;
 * `Touches` then gives the exact answer. The radius is kept apart from the corners, so that a
 * point, a segment and a polygon all go through the same distance test.
 */
#include "engine/physics2d/probe2d.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/checks.h"
#include "engine/physics2d/pieces2d.h"

namespace Engine {
namespace {

using Checks::tolerance;

/// Without the skin that the solver gives to polygons and edges.
float TrueRadius(const b2Shape& shape) {
    return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0;
}

}  // namespace

Probe2D::Probe2D(std::span<const Vector2> corners, float radius) : radius(radius) {
    for (const Vector2& corner : corners) Add(ToBox2D(corner));
}

Probe2D::Probe2D(const b2Fixture& fixture) : radius(TrueRadius(*fixture.GetShape())) {
    b2DistanceProxy local;
    // The proxy lists a shape's vertices whatever its type; a circle gives one, its centre.
    local.Set(fixture.GetShape(), 0);
    for (int i = 0; i < local.m_count; ++i) {
        Add(fixture.GetBody()->GetWorldPoint(local.m_vertices[i]));
    }
}

void Probe2D::Add(const b2Vec2& corner) {
    const b2Vec2 reach(radius + tolerance, radius + tolerance);
    const b2AABB around{corner - reach, corner + reach};
    // The first corner replaces the zeroed bounds, which would otherwise stretch every probe's box
    // to the world's origin.
    if (count == 0) bounds = around;
    bounds.Combine(around);
    // `at` throws for more corners than the array holds.
    corners.at(count++) = corner;
}

float Probe2D::DistanceTo(const b2Vec2& point) const {
    float sqrNearest = b2_maxFloat;
    int turns = 0;  // the same way round at every side, for a point inside
    // Walks the sides, the closing one first. For the square from (0,0) to (1,1) and the point
    // (2,0.5), the side at x = 1 is nearest: `share` is 0.5 and the distance 1. A single corner
    // makes one side of no length, for which `share` stays 0.
    for (int i = 0, before = count - 1; i < count; before = i++) {
        const b2Vec2 side = corners[i] - corners[before];
        const b2Vec2 offset = point - corners[before];
        const float sqrSide = side.LengthSquared();
        const float share = sqrSide > 0 ? std::clamp(b2Dot(offset, side) / sqrSide, 0.0F, 1.0F) : 0;
        sqrNearest = std::min(sqrNearest, (offset - share * side).LengthSquared());
        const float turn = b2Cross(side, offset);
        turns += int{turn > 0} - int{turn < 0};
    }
    // Two corners enclose nothing, so only a polygon can hold the point inside.
    return count > 2 && std::abs(turns) == count ? 0 : std::sqrt(sqrNearest);
}

bool Probe2D::Touches(const b2Fixture& fixture) const {
    const float reach = radius + TrueRadius(*fixture.GetShape()) + tolerance;
    // Most queries look for circles, which need no search for the nearest points.
    if (fixture.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(*fixture.GetShape());
        return DistanceTo(fixture.GetBody()->GetWorldPoint(circle.m_p)) <= reach;
    }
    b2DistanceInput input;
    input.proxyA.Set(corners.data(), count, 0);
    input.proxyB.Set(fixture.GetShape(), 0);
    input.transformA.SetIdentity();
    input.transformB = fixture.GetBody()->GetTransform();
    // Both radii are already in `reach`; counting them here too would add them twice.
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= reach;
}

}  // namespace Engine
