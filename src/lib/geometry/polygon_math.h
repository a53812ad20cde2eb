#pragma once

#include <span>
#include <vector>

#include "lib/vocabulary.h"

/// Simple polygons, as lists of points whose last joins the first. Of a point in space only x and y
/// count, unless it says otherwise.
namespace QuarnLib::Math::PolygonMath {

using Polygon = std::vector<Vector2>;

constexpr float defaultEdgeOffset = 0.0001F;

// Positive for a counter-clockwise order with y up.
float SignedArea(std::span<const Vector2> points);
float SignedArea(std::span<const Vector3> points);

// Clockwise with y down: true for a positive area.
bool IsClockwise(std::span<const Vector2> points);
bool IsClockwise(std::span<const Vector3> points);

// By the even-odd rule.
bool IsInsidePolygon(std::span<const Vector2> polygon, const Vector2& point);
bool IsInsidePolygon(std::span<const Vector3> polygon, const Vector2& point);

// Moves each point in turn along its corner's bisector, in all its dimensions, so a point sees its
// earlier neighbour already moved. A positive offset grows a convex polygon.
void ResizePolygon(std::span<Vector2> polygon, float offset);
void ResizePolygon(std::span<Vector3> polygon, float offset);

/// The mean of the points, at z = 0.
Vector3 Center(std::span<const Vector2> polygon);
void Shift(std::span<Vector2> polygon, const Vector2& offset);

/// One outline for a counter-clockwise polygon and a hole in it, joined by a bridge to the right
/// whose two edges lie `edgeOffsetEpsilon` either side of its middle. Throws
/// `std::invalid_argument` when no edge lies within 100 units to the right of the hole.
Polygon Combine(std::span<const Vector2> polygon, std::span<const Vector2> hole,
                float edgeOffsetEpsilon = defaultEdgeOffset);
/// Bridges the holes from right to left, and leaves their list in that order.
Polygon CombineAll(std::span<const Vector2> path, std::vector<Polygon>& holes,
                   float edgeOffsetEpsilon = defaultEdgeOffset);

/// A mesh's boundary loops, as vertex indices; loops that touch at a vertex come out as one. Throws
/// `std::out_of_range` for an unfinished triangle or an index outside the vertices.
std::vector<std::vector<int>> MeshToPolygon(std::span<const Vector3> vertices,
                                            std::span<const int> triangles);

}  // namespace QuarnLib::Math::PolygonMath
