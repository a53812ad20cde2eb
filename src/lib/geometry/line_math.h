#pragma once

#include <span>
#include <vector>

#include "lib/geometry/line.h"

/// Closest points on lines in space, and intersections of lines, segments and circles in the plane.
/// A point that does not exist is reported as (NaN, NaN). An output must not also be an input.
namespace Quarn::QuarnLib::Math::LineMath {

/// A segment as the sweep sees it.
struct LineSegment {
    Vector2 p1;
    Vector2 p2;
    int sweepIndex = 0;  ///< its slot while the sweep line crosses it
};

/// An end of a segment, at which the sweep line enters or leaves it.
struct LinePoint {
    LineSegment* lineSegmentOfPoint = nullptr;
    Vector2 point;
    bool isLeft = false;
};

Vector3 GetClosestPointOnLine(const Vector3& point, const Vector3& lineP1, const Vector3& lineP2);
/// Defined for a segment of no length too.
Vector3 GetClosestPointOnLineSegment(const Vector3& point, const Vector3& lineP1,
                                     const Vector3& lineP2);

/// Whether the segments cross away from their ends. `includeEndPoints` decides only about a
/// crossing exactly on the margin, which is 0.00001 of a segment's length.
bool AreLineSegmentsIntersecting(const Vector2& l1P1, const Vector2& l1P2, const Vector2& l2P1,
                                 const Vector2& l2P2, bool includeEndPoints);

/// Intersects the lines p1-p2 and p3-p4; parallel and coincident ones do not intersect. `closeP1`
/// and `closeP2` are each segment's point nearest to the intersection.
void FindLineIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3,
                          const Vector2& p4, bool& lineIntersects, bool& segmentIntersects,
                          Vector2& intersection, Vector2& closeP1, Vector2& closeP2);
bool FindLineIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3,
                          const Vector2& p4, Vector2& intersection);
// True only when the intersection lies on both segments, ends included.
bool FindLineSegmentIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3,
                                 const Vector2& p4, Vector2& intersection);
bool FindLineSegmentIntersection(const Line2D& line1, const Line2D& line2, Vector2& intersection);

/// How many points the infinite line shares with the circle. Of two, the first is the one further
/// in the line's direction.
int FindLineCircleIntersections(const Vector2& circleCenter, float radius, const Vector2& point1,
                                const Vector2& point2, Vector2& intersection1,
                                Vector2& intersection2);
/// The same for a segment. A single point is always `intersection1`.
int FindLineSegmentCircleIntersections(const Vector2& circleCenter, float radius, const Vector2& p1,
                                       const Vector2& p2, Vector2& intersection1,
                                       Vector2& intersection2);
bool AreLineSegmentCircleIntersecting(const Vector2& circleCenter, float radius, const Vector2& p1,
                                      const Vector2& p2);

/// For a point on the line: whether it lies between the two ends.
bool OnLineSegment(const Vector2& lineP1, const Vector2& lineP2, const Vector2& point);
/// Whether the point is on the segment's infinite line. Never for a vertical one.
bool isPointOnLineSegment(const Vector2& point, const LineSegment& lineSegment);
/// Whether the points turn counter-clockwise with y up, which is clockwise with y down.
bool ClockwiseFinder(const Vector2& p1, const Vector2& p2, const Vector2& p3);

/// Gives those of p1 and p2 that lie on the line p3-p4, or else the crossing of the two segments.
bool IsLinesIntersecting(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                         std::vector<Vector2>& intersection);
/// The points of `IsLinesIntersecting` for each pair that overlaps in x, taken once.
std::vector<Vector2> SweepLineAlgorithm(std::span<const Line2D> lines);
/// The same for every ordered pair, so that a crossing is listed twice.
std::vector<Vector2> FindLineSegmentIntersectionsN(std::span<const Line2D> lines);

}  // namespace Quarn::QuarnLib::Math::LineMath
