/*
 * Turns the outline of one collider into Box2D shapes in its actor's space. `Begin` stores the
 * placement and empties the list, so it has to come before the pieces of each collider. The adding
 * methods place their points with that matrix, test the result and append only what passes, so a
 * collider can end up with no pieces at all.
 */
#include "engine/physics2d/pieces2d.h"

#include <algorithm>
#include <cassert>

#include "engine/physics/checks.h"

namespace Engine {
namespace {

using Checks::leastLength;

constexpr float leastArea = 1e-6F;

bool IsSound(const b2Vec2& point) {
    return Checks::IsSound(FromBox2D(point));
}

// Fans the polygon into triangles from its first corner; the sum is positive when the corners run
// counter-clockwise. The square (0,0), (1,0), (1,1), (0,1) gives 1 + 1 for `twice`, so an area of
// 1.
float SignedArea(std::span<const b2Vec2> corners) {
    float twice = 0;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        twice += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return twice / 2;
}

}  // namespace

void Pieces2D::Begin(const Matrix4& toActor) {
    placement = toActor;
    pieces.clear();
}

void Pieces2D::AddCircle(float radius) {
    b2CircleShape circle;
    circle.m_p = Place({});
    // A circle cannot become an ellipse, so the longer placed axis scales it: radius 0.5 under a
    // scale of (2, 3) becomes 1.5.
    circle.m_radius = radius * std::sqrt(std::max(SqrMagnitude(Vector2(placement[0])),
                                                  SqrMagnitude(Vector2(placement[1]))));
    if (circle.m_radius < leastLength) return;
    if (IsSound(circle.m_p) && Checks::IsSound(circle.m_radius)) pieces.emplace_back(circle);
}

// Filled in by hand, because `b2PolygonShape::Set` aborts on a polygon that it finds too small.
void Pieces2D::AddConvex(std::initializer_list<Vector2> corners) {
    assert(corners.size() <= b2_maxPolygonVertices);
    b2PolygonShape polygon;
    for (const Vector2& corner : corners) polygon.m_vertices[polygon.m_count++] = Place(corner);
    const std::span<b2Vec2> placed(polygon.m_vertices, corners.size());
    if (!std::ranges::all_of(placed, IsSound)) return;
    // A mirroring placement also flips the winding. The normals below point outwards only if the
    // corners run counter-clockwise.
    if (SignedArea(placed) < 0) std::ranges::reverse(placed);
    if (SignedArea(placed) < leastArea) return;

    for (std::size_t i = 0; i < placed.size(); ++i) {
        b2Vec2 side = placed[(i + 1) % placed.size()] - placed[i];
        // `Normalize` returns the length from before, so corners that coincide drop the whole
        // piece.
        if (side.Normalize() < leastLength) return;
        polygon.m_normals[i] = b2Cross(side, 1.0F);
        polygon.m_centroid += 1.0F / static_cast<float>(placed.size()) * placed[i];
    }
    pieces.emplace_back(polygon);
}

void Pieces2D::AddEdge(const Vector2& from, const Vector2& to) {
    const b2Vec2 start = Place(from);
    const b2Vec2 end = Place(to);
    if (!IsSound(start) || !IsSound(end) || b2Distance(start, end) < leastLength) return;
    b2EdgeShape edge;
    edge.SetTwoSided(start, end);
    pieces.emplace_back(edge);
}

b2Vec2 Pieces2D::Place(const Vector2& point) const {
    return ToBox2D(Vector2(placement * Vector4(point, 0, 1)));
}

}  // namespace Engine
