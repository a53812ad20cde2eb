/*
 * Finds where lines, segments and circles meet, and the nearest points on lines in space. The
 * tests on two lines solve for a `Crossing`, the fraction along each line, and differ in the range
 * of fractions they accept. The functions that fill a list go through `AppendIntersections`, which
 * looks for ends on the other line before it looks for a crossing. The sweep sorts segment ends by
 * x, so that it can skip pairs that do not overlap there. Nothing is kept between calls.
 */
#include "lib/geometry/line_math.h"

#include <algorithm>
#include <limits>

namespace Quarn::QuarnLib::Math::LineMath {
namespace {

using namespace Engine;

/// Coordinates closer than this count as the same.
constexpr float tolerance = 0.0001F;

Vector2 NoPoint() {
    return Vector2(std::numeric_limits<float>::quiet_NaN());
}

/// Where two lines meet, as the fraction along each. Not finite when they are parallel.
struct Crossing {
    float alongFirst;
    float alongSecond;

    // Solves p1 + s (p2 - p1) = p3 + t (p4 - p3) by crossing both sides with one direction, which
    // removes the other unknown. For (0, 0)-(4, 0) and (1, -1)-(1, 1) the denominator is 8, so s =
    // 2 / 8 = 0.25 and t = 4 / 8 = 0.5.
    Crossing(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4) {
        const float denominator = Cross(p2 - p1, p4 - p3);
        alongFirst = Cross(p4 - p3, p1 - p3) / denominator;
        alongSecond = Cross(p2 - p1, p1 - p3) / denominator;
    }

    bool Exists() const { return std::isfinite(alongFirst); }
    // Parallel lines fail here without a check of their own, because comparisons with NaN are
    // false and an infinity is outside a finite range.
    bool IsWithin(float min, float max) const {
        return alongFirst >= min && alongFirst <= max && alongSecond >= min && alongSecond <= max;
    }
    bool IsStrictlyWithin(float min, float max) const {
        return alongFirst > min && alongFirst < max && alongSecond > min && alongSecond < max;
    }
};

void AppendIntersections(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                         std::vector<Vector2>& points) {
    // The list may already hold points of earlier pairs, so success is judged by growth and not by
    // whether it is empty.
    const std::size_t before = points.size();
    for (const Vector2& end : {p1, p2}) {
        if (isPointOnLineSegment(end, {p3, p4})) points.push_back(end);
    }
    if (points.size() > before) return;

    // Each segment must have its ends on different sides of the other. That places the crossing
    // inside both, so intersecting the infinite lines is enough afterwards.
    const bool straddle = ClockwiseFinder(p1, p3, p4) != ClockwiseFinder(p2, p3, p4) &&
                          ClockwiseFinder(p1, p2, p3) != ClockwiseFinder(p1, p2, p4);
    if (Vector2 point; straddle && FindLineIntersection(p1, p2, p3, p4, point)) {
        points.push_back(point);
    }
}

/// From left to right. Where ends tie or nearly do, segments are entered before others are left.
std::vector<LinePoint> EndsInSweepOrder(std::vector<LineSegment>& segments) {
    // The ends point into `segments`, so that vector must neither grow nor move while they are in
    // use.
    std::vector<LinePoint> ends;
    ends.reserve(2 * segments.size());
    for (LineSegment& segment : segments) {
        // A vertical segment gets `p2` as its left end. The sort key puts left ends first at equal
        // x, so it too is entered before it is left.
        const bool rightward = segment.p1.x < segment.p2.x;
        ends.push_back({&segment, segment.p1, rightward});
        ends.push_back({&segment, segment.p2, !rightward});
    }
    std::ranges::stable_sort(
        ends, {}, [](const LinePoint& end) { return std::pair(end.point.x, !end.isLeft); });
    for (std::size_t i = 1; i < ends.size(); ++i) {
        // A left end at 2.00005 just behind a right end at 2 changes places with it, so both
        // segments are open together and the pair gets tested. Moving a left end forward cannot
        // put it behind its own right end.
        if (ends[i].isLeft && std::abs(ends[i].point.x - ends[i - 1].point.x) < tolerance) {
            std::swap(ends[i], ends[i - 1]);
        }
    }
    return ends;
}

}  // namespace

Vector3 GetClosestPointOnLine(const Vector3& point, const Vector3& lineP1, const Vector3& lineP2) {
    const Vector3 along = lineP2 - lineP1;
    // Dividing by the squared length normalizes the direction and scales the step at once, without
    // a square root. Coinciding ends make this 0 / 0, and the result NaN.
    return lineP1 + along * (Dot(point - lineP1, along) / SqrMagnitude(along));
}

Vector3 GetClosestPointOnLineSegment(const Vector3& point, const Vector3& lineP1,
                                     const Vector3& lineP2) {
    const Vector3 foot = GetClosestPointOnLine(point, lineP1, lineP2);
    // The vectors from the foot to the ends oppose each other just when it lies between them. A
    // NaN foot fails the comparison too, so a segment of no length falls through to its end point.
    if (Dot(lineP1 - foot, lineP2 - foot) < 0) return foot;
    return SqrMagnitude(point - lineP1) < SqrMagnitude(point - lineP2) ? lineP1 : lineP2;
}

bool AreLineSegmentsIntersecting(const Vector2& l1P1, const Vector2& l1P2, const Vector2& l2P1,
                                 const Vector2& l2P2, bool includeEndPoints) {
    // Segments that share a corner meet at fraction 0 or 1, outside this range, so neighbouring
    // edges of an outline do not count as crossing.
    constexpr float min = 0.00001F;
    constexpr float max = 0.99999F;
    const Crossing crossing(l1P1, l1P2, l2P1, l2P2);
    return includeEndPoints ? crossing.IsWithin(min, max) : crossing.IsStrictlyWithin(min, max);
}

void FindLineIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3,
                          const Vector2& p4, bool& lineIntersects, bool& segmentIntersects,
                          Vector2& intersection, Vector2& closeP1, Vector2& closeP2) {
    const Crossing crossing(p1, p2, p3, p4);
    lineIntersects = crossing.Exists();
    segmentIntersects = crossing.IsWithin(0, 1);
    if (!lineIntersects) {
        intersection = closeP1 = closeP2 = NoPoint();
        return;
    }
    // The inputs are still read after this first write, so an output that aliased one would spoil
    // the close points. For (0, 0)-(2, 0) and (3, -1)-(3, 1) the fraction is 1.5: the lines meet
    // at (3, 0), while `closeP1` stays at (2, 0).
    intersection = LerpUnclamped(p1, p2, crossing.alongFirst);
    closeP1 = Lerp(p1, p2, crossing.alongFirst);
    closeP2 = Lerp(p3, p4, crossing.alongSecond);
}

bool FindLineIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3,
                          const Vector2& p4, Vector2& intersection) {
    const Crossing crossing(p1, p2, p3, p4);
    intersection = crossing.Exists() ? LerpUnclamped(p1, p2, crossing.alongFirst) : NoPoint();
    return crossing.Exists();
}

bool FindLineSegmentIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3,
                                 const Vector2& p4, Vector2& intersection) {
    // The first call writes the lines' intersection even if the range check then fails, so a false
    // result can leave a finite point behind.
    return FindLineIntersection(p1, p2, p3, p4, intersection) &&
           Crossing(p1, p2, p3, p4).IsWithin(0, 1);
}

bool FindLineSegmentIntersection(const Line2D& line1, const Line2D& line2, Vector2& intersection) {
    return FindLineSegmentIntersection(line1.p1, line1.p2, line2.p1, line2.p2, intersection);
}

int FindLineCircleIntersections(const Vector2& circleCenter, float radius, const Vector2& point1,
                                const Vector2& point2, Vector2& intersection1,
                                Vector2& intersection2) {
    constexpr double negligibleSqrLength = 1e-7;
    constexpr float negligibleDiscriminant = 8 * std::numeric_limits<float>::denorm_min();

    // The line is point1 + along * t, and meets the circle where a t^2 + b t + c = 0.
    const Vector2 along = point2 - point1;
    const float a = SqrMagnitude(along);
    const float b = 2 * Dot(point1 - circleCenter, along);
    const float c = SqrMagnitude(point1 - circleCenter) - radius * radius;
    // With radius 5 about the origin and the line from (-10, 3) to (10, 3), a = 400, b = -400 and
    // c = 84. The discriminant is 25600 with root 160, so t is 0.7 and 0.3, giving (4, 3) and (-4,
    // 3).
    const float discriminant = b * b - 4 * a * c;
    const auto pointAt = [&](float root) { return point1 + along * ((-b + root) / (2 * a)); };

    intersection1 = intersection2 = NoPoint();
    // Nearly coinciding points give no direction, and `pointAt` would divide by almost zero.
    if (a <= negligibleSqrLength || discriminant < 0) return 0;
    if (discriminant < negligibleDiscriminant) {
        intersection1 = pointAt(0);
        return 1;
    }
    intersection1 = pointAt(std::sqrt(discriminant));
    intersection2 = pointAt(-std::sqrt(discriminant));
    return 2;
}

int FindLineSegmentCircleIntersections(const Vector2& circleCenter, float radius, const Vector2& p1,
                                       const Vector2& p2, Vector2& intersection1,
                                       Vector2& intersection2) {
    const int onLine =
        FindLineCircleIntersections(circleCenter, radius, p1, p2, intersection1, intersection2);
    const bool first = onLine >= 1 && OnLineSegment(p1, p2, intersection1);
    const bool second = onLine == 2 && OnLineSegment(p1, p2, intersection2);
    // Moves a lone second hit forward to keep the promise about `intersection1`. Callers should
    // read just as many outputs as the count says, since the others may hold points of the line
    // beyond the segment.
    if (second && !first) intersection1 = intersection2;
    return int{first} + int{second};
}

bool AreLineSegmentCircleIntersecting(const Vector2& circleCenter, float radius, const Vector2& p1,
                                      const Vector2& p2) {
    Vector2 first;
    Vector2 second;
    return FindLineSegmentCircleIntersections(circleCenter, radius, p1, p2, first, second) > 0;
}

bool OnLineSegment(const Vector2& lineP1, const Vector2& lineP2, const Vector2& point) {
    // On a segment of length 4, a point 1 from the start gives 1 + 9 = 10, within 16; one at 5
    // gives 25 + 1 = 26 and is outside.
    return SqrMagnitude(lineP1 - point) + SqrMagnitude(lineP2 - point) <=
           SqrMagnitude(lineP1 - lineP2);
}

bool isPointOnLineSegment(const Vector2& point, const LineSegment& lineSegment) {
    const Vector2 along = lineSegment.p2 - lineSegment.p1;
    if (along.x == 0) return false;
    const float slope = along.y / along.x;
    const float intercept = lineSegment.p1.y - lineSegment.p1.x * slope;
    // The tolerance applies to the difference in y, not to the distance across the line. The ends
    // play no part: (10, 5) passes for (0, 0)-(2, 1).
    return std::abs(point.y - (point.x * slope + intercept)) <= tolerance;
}

bool ClockwiseFinder(const Vector2& p1, const Vector2& p2, const Vector2& p3) {
    return Cross(p2 - p1, p3 - p1) > 0;
}

bool IsLinesIntersecting(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                         std::vector<Vector2>& intersection) {
    intersection.clear();
    AppendIntersections(p1, p2, p3, p4, intersection);
    return !intersection.empty();
}

std::vector<Vector2> SweepLineAlgorithm(std::span<const Line2D> lines) {
    std::vector<LineSegment> segments;
    segments.reserve(lines.size());
    for (const Line2D& line : lines) segments.push_back({line.p1, line.p2});

    std::vector<Vector2> points;
    std::vector<const LineSegment*> slots;  // in order of entry; null once left
    for (const LinePoint& end : EndsInSweepOrder(segments)) {
        LineSegment& segment = *end.lineSegmentOfPoint;
        if (end.isLeft) {
            segment.sweepIndex = static_cast<int>(slots.size());
            slots.push_back(&segment);
            continue;
        }
        const auto testAgainst = [&](const LineSegment* other) {
            if (other) AppendIntersections(segment.p1, segment.p2, other->p1, other->p2, points);
        };
        // Clearing the slot first keeps the segment from being tested against itself. The slot is
        // not erased, because that would shift the `sweepIndex` of later segments.
        slots.at(segment.sweepIndex) = nullptr;
        const auto own = slots.begin() + segment.sweepIndex;
        // The slots still filled belong to segments entered but not yet left. Each such pair is
        // tested when the first of the two leaves, hence once.
        std::for_each(own, slots.end(), testAgainst);
        std::for_each(std::make_reverse_iterator(own), slots.rend(), testAgainst);
    }
    return points;
}

std::vector<Vector2> FindLineSegmentIntersectionsN(std::span<const Line2D> lines) {
    std::vector<Vector2> points;
    for (const Line2D& line : lines) {
        for (const Line2D& other : lines) {
            // Compares addresses, so two equal lines in the list are still tested against each
            // other.
            if (&line != &other) AppendIntersections(line.p1, line.p2, other.p1, other.p2, points);
        }
    }
    return points;
}

}  // namespace Quarn::QuarnLib::Math::LineMath
