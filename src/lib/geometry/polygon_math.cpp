/*
 * Measures, tests and reshapes polygons, and recovers outlines from triangle meshes. A polygon
 * closes implicitly: helpers wrap the index, so the last point joins the first. `Combine` splices
 * a hole into the outline over a thin bridge to a visible corner, and `CombineAll` feeds each
 * result into the next call. `MeshToPolygon` keeps the edges used by one triangle, links their
 * vertices and traces the links into loops.
 */
#include "lib/geometry/polygon_math.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "lib/containers/checked_index.h"
#include "lib/containers/sort_extensions.h"
#include "lib/geometry/centroid.h"
#include "lib/geometry/idx_math.h"
#include "lib/geometry/line_math.h"
#include "lib/geometry/triangle_math.h"
#include "lib/geometry/vector2i.h"
#include "lib/geometry/vector_math.h"

namespace QuarnLib::Math::PolygonMath {
namespace {

using namespace Engine;
using namespace Quarn::QuarnLib::Math;
using DataStructures::Vector2i;
using Points = std::span<const Vector2>;

template <class V>
int Wrapped(std::span<V> polygon, int index) {
    return IdxMath::RepeatIdx(index, static_cast<int>(polygon.size()));
}

/// The point at any index, counted round the polygon.
template <class V>
V& Around(std::span<V> polygon, int index) {
    return polygon[Wrapped(polygon, index)];
}

template <Vector V>
float Area(std::span<const V> points) {
    float doubled = 0;
    for (int i = 0; i < std::ssize(points); ++i) {
        // Sums the cross products of neighbouring points, twice the area. The square (0, 0), (2,
        // 0), (2, 2), (0, 2) adds 0 + 0 + 4 + 4, giving 4; the reverse order gives -4. Fewer than
        // three points give zero.
        doubled += Cross(Vector2(Around(points, i - 1)), Vector2(points[i]));
    }
    return doubled * 0.5F;
}

template <Vector V>
bool Contains(std::span<const V> polygon, const Vector2& point) {
    bool inside = false;
    for (int i = 0; i < std::ssize(polygon); ++i) {
        const V& from = Around(polygon, i - 1);
        const V& to = polygon[i];
        // An edge counts when one end is above the point's height and the other is at it or below.
        // A corner exactly at that height is thus not counted twice where the outline passes
        // through it, and the division below cannot meet equal heights.
        if ((point.y < from.y) == (point.y < to.y)) continue;
        const float crossingX = (from.x - to.x) * (point.y - to.y) / (from.y - to.y) + to.x;
        // Each edge crossed to the right flips the answer. From (1, 1) in the square from 0 to 2,
        // only the side at x = 2 is crossed, so the point is inside.
        if (point.x < crossingX) inside = !inside;
    }
    return inside;
}

template <Vector V>
void Resize(std::span<V> polygon, float offset) {
    for (int i = 0; i < std::ssize(polygon); ++i) {
        V& point = polygon[i];
        const V outward =
            Normalized(point - Around(polygon, i + 1)) + Normalized(point - Around(polygon, i - 1));
        point += Normalized(outward) * offset;
    }
}

/// The first of the points that lie furthest to the right.
int RightmostIndex(Points points) {
    return static_cast<int>(
        std::ranges::max_element(points, {}, [](const Vector2& p) { return p.x; }) -
        points.begin());
}

// An edge is named by the index of its first point and runs to the next one, wrapping at the end.
struct EdgeHit {
    int edge;
    Vector2 point;
};

EdgeHit FirstEdgeToTheRight(Points polygon, const Vector2& from) {
    // The ray is a segment of 100 units, so an edge further away is not found and leads to the
    // exception below.
    const Vector2 reach(100, 0);
    std::optional<EdgeHit> nearest;
    for (int edge = 0; edge < std::ssize(polygon); ++edge) {
        Vector2 point;
        if (LineMath::FindLineSegmentIntersection(from, from + reach, polygon[edge],
                                                  Around(polygon, edge + 1), point) &&
            (!nearest || point.x < nearest->point.x)) {
            nearest = {edge, point};
        }
    }
    if (!nearest)
        throw std::invalid_argument("the hole has no polygon edge within reach to its right");
    return *nearest;
}

bool IsReflex(Points polygon, int corner) {
    const Vector2& point = polygon[corner];
    // The angle is taken in one sense from the previous to the next corner, so the answer depends
    // on the polygon's winding.
    return VectorMath::ClockwiseAngle(Around(polygon, corner - 1) - point,
                                      Around(polygon, corner + 1) - point) > 180;
}

/// The corner to bridge to: an end of the edge that lies to the right, unless reflex corners hide
/// it.
int VisibleCorner(Points polygon, const Vector2& from) {
    const auto [edge, hit] = FirstEdgeToTheRight(polygon, from);
    const int next = Wrapped(polygon, edge + 1);
    const int end = polygon[edge].x > polygon[next].x ? edge : next;
    // The ray meets the corner itself, so no triangle is left in which something could hide it.
    if (Distance(polygon[end], hit) <= negligibleLength) return end;

    int visible = end;
    float nearestBlocker = std::numeric_limits<float>::max();
    for (int corner = 0; corner < std::ssize(polygon); ++corner) {
        // Whatever cuts off the view of `end` must reach into the triangle of ray and edge with a
        // reflex corner. The nearest such corner has no other in front of it and becomes the
        // target.
        const bool blocks =
            corner != end && IsReflex(polygon, corner) &&
            TriangleMath::IsPointInsideTriangle1(from, hit, polygon[end], polygon[corner]);
        if (const float distance = Distance(from, polygon[corner]);
            blocks && distance < nearestBlocker) {
            nearestBlocker = distance;
            visible = corner;
        }
    }
    return visible;
}

/// The edges that only one triangle uses, in the triangles' order, smaller vertex index first.
std::vector<Vector2i> BoundaryEdges(std::span<const int> triangles) {
    std::vector<Vector2i> edges;
    std::unordered_map<Vector2i, int> edgeIdToEdgeDegree;
    for (std::ptrdiff_t first = 0; first < std::ssize(triangles); first += 3) {
        for (int side = 0; side < 3; ++side) {
            // Ordering the two indices gives a shared edge the same key whichever way each
            // triangle runs. Triangles 0 1 2 and 2 1 3 both yield (1, 2), which is counted twice
            // and dropped; (0, 1), (0, 2), (1, 3) and (2, 3) remain.
            const auto [low, high] =
                std::minmax(At(triangles, first + side), At(triangles, first + (side + 1) % 3));
            ++edgeIdToEdgeDegree[edges.emplace_back(low, high)];
        }
    }
    std::erase_if(edges, [&](Vector2i edge) { return edgeIdToEdgeDegree[edge] != 1; });
    return edges;
}

std::vector<int> TraceLoop(int start, const std::vector<std::vector<int>>& neighborMap,
                           std::vector<bool>& visited) {
    std::vector<int> loop;
    std::vector<int> vertexStack{start};
    visited[start] = true;
    while (!vertexStack.empty()) {
        loop.push_back(vertexStack.back());
        vertexStack.pop_back();
        for (const int neighbor : neighborMap[loop.back()]) {
            if (visited[neighbor]) continue;
            // Marked when pushed, not when popped, so a vertex reachable from two sides is listed
            // once. From 0, the four edges left by triangles 0 1 2 and 2 1 3 are traced as 0, 2,
            // 3, 1.
            visited[neighbor] = true;
            vertexStack.push_back(neighbor);
        }
    }
    return loop;
}

}  // namespace

float SignedArea(Points points) {
    return Area(points);
}
float SignedArea(std::span<const Vector3> points) {
    return Area(points);
}

bool IsClockwise(Points points) {
    // A positive area means clockwise with y down, and counter-clockwise with y up. An outline
    // without area counts as not clockwise.
    return Area(points) > 0;
}
bool IsClockwise(std::span<const Vector3> points) {
    return Area(points) > 0;
}

bool IsInsidePolygon(Points polygon, const Vector2& point) {
    return Contains(polygon, point);
}
bool IsInsidePolygon(std::span<const Vector3> polygon, const Vector2& point) {
    return Contains(polygon, point);
}

void ResizePolygon(std::span<Vector2> polygon, float offset) {
    Resize(polygon, offset);
}
void ResizePolygon(std::span<Vector3> polygon, float offset) {
    Resize(polygon, offset);
}

Vector3 Center(Points polygon) {
    // Averages the corners and not the area, so closely spaced corners draw the result towards
    // them.
    return {Centroid(polygon), 0};
}

void Shift(std::span<Vector2> polygon, const Vector2& offset) {
    // The offset is copied because it may be one of the points.
    std::ranges::for_each(polygon, [offset](Vector2& point) { point += offset; });
}

Polygon Combine(Points polygon, Points hole, float edgeOffsetEpsilon) {
    const int entry = RightmostIndex(hole);
    // An empty hole yields index 0 from `RightmostIndex`, and the check in `At` stops it here.
    const Vector2 holeEnd = At(hole, entry);
    const int corner = VisibleCorner(polygon, holeEnd);
    const Vector2& outerEnd = polygon[corner];
    // A step at right angles to the bridge. Its two sides end up twice `edgeOffsetEpsilon` apart,
    // so the outline does not run back over itself.
    const Vector2 aside = Normalized(VectorMath::Rotate90(holeEnd - outerEnd)) * edgeOffsetEpsilon;

    // The outline goes up to the corner, over the bridge, round the hole, back over the bridge and
    // on. Both bridge ends appear twice, so 4 outer points and 3 hole points make 9. The hole
    // keeps its own order and must wind against the outline for its area to be subtracted.
    Polygon result(polygon.begin(), polygon.begin() + corner);
    result.insert(result.end(), {outerEnd - aside, holeEnd - aside});
    for (int i = 1; i < std::ssize(hole); ++i) result.push_back(Around(hole, entry + i));
    result.insert(result.end(), {holeEnd + aside, outerEnd + aside});
    result.insert(result.end(), polygon.begin() + corner + 1, polygon.end());
    return result;
}

Polygon CombineAll(Points path, std::vector<Polygon>& holes, float edgeOffsetEpsilon) {
    // A bridge runs to the right, where it must find the holes already part of the outline.
    SortExtensions::Sort(holes, [](const Polygon& a, const Polygon& b) {
        const float aRight = At(a, RightmostIndex(a)).x;
        const float bRight = At(b, RightmostIndex(b)).x;
        // Puts the hole reaching furthest right first: with right ends at 5 and 8 this gives 1,
        // and the second goes ahead. The caller's list itself is reordered.
        return int{aRight < bRight} - int{aRight > bRight};
    });
    Polygon result(path.begin(), path.end());
    // `Combine` builds a new vector, so it can read the old outline until the assignment replaces
    // it.
    for (const Polygon& hole : holes) result = Combine(result, hole, edgeOffsetEpsilon);
    return result;
}

std::vector<std::vector<int>> MeshToPolygon(std::span<const Vector3> vertices,
                                            std::span<const int> triangles) {
    // The neighbour lists and visited flags are indexed without checks later, so bad vertex
    // indices have to be caught first.
    for (const int vertex : triangles) CheckIndex(vertices, vertex);

    const std::vector<Vector2i> edges = BoundaryEdges(triangles);
    std::vector<std::vector<int>> neighborMap(vertices.size());
    for (const Vector2i edge : edges) {
        neighborMap[edge.x].push_back(edge.y);
        neighborMap[edge.y].push_back(edge.x);
    }

    std::vector<std::vector<int>> loops;
    std::vector<bool> visited(vertices.size());
    for (const Vector2i edge : edges) {
        // An unvisited vertex belongs to a loop not yet traced. A flat ring therefore gives two
        // loops, and a closed surface, having no boundary edges, gives none.
        if (!visited[edge.x]) loops.push_back(TraceLoop(edge.x, neighborMap, visited));
    }
    return loops;
}

}  // namespace QuarnLib::Math::PolygonMath
