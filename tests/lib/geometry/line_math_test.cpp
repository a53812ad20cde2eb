/*
 * Checks closest points and intersections for lines, segments and circles in the plane. The
 * recurring distinction is between an infinite line, which may meet something beyond its two given
 * points, and the segment between them. Tables list both answers side by side, and results are
 * handed back through output parameters that hold NaN or another non-finite value where there is
 * no point. The last test compares the sweep with a brute-force search over pairs.
 */
#include "lib/geometry/line_math.h"

#include "support/points.h"

namespace {

using namespace Engine;
using namespace Quarn::QuarnLib::Math::LineMath;
using Quarn::QuarnLib::Math::Line2D;
using Testing::AreAt, Testing::IsAt, Testing::RandomPoint;

TEST(LineMath, KeepsTheClosestPointOnTheSegment) {
    const Vector3 start(0), end(1, 0, 0);
    // The infinite line lets the foot of the perpendicular fall at x = 2, past the end; the
    // segment version below clamps it to (1, 0, 0).
    EXPECT_THAT(GetClosestPointOnLine({2, 1, 0}, start, end), IsAt(2, 0, 0));
    EXPECT_THAT(GetClosestPointOnLineSegment({0.5F, 1, 0}, start, end), IsAt(0.5F, 0, 0));
    EXPECT_EQ(GetClosestPointOnLineSegment({2, 1, 0}, start, end), end);
    EXPECT_EQ(GetClosestPointOnLineSegment({0, 1, 0}, start, end), start);
    // A segment of no length has no direction to project on, and its single point is the answer.
    EXPECT_EQ(GetClosestPointOnLineSegment({0, 1, 0}, end, end), end);
}

TEST(LineMath, TellsCrossingFromTouchingFromMissing) {
    // The flags grow stricter from left to right: the infinite lines meet, the segments share a
    // point, the segments truly cross. Meeting end to end satisfies the first two but not the
    // third.
    struct Case {
        const char* name;
        Line2D other;
        bool lines, segments, crossing;
    };
    const Line2D base{{0, 0}, {2, 0}};
    const Case cases[] = {{"across", {{1, -1}, {1, 3}}, true, true, true},
                          {"end to end", {{2, 0}, {2, 1}}, true, true, false},
                          {"past the end", {{3, -1}, {3, 1}}, true, false, false},
                          {"short of it", {{1, 1}, {1, 2}}, true, false, false},
                          {"parallel", {{0, 1}, {2, 1}}, false, false, false},
                          {"coincident", {{1, 0}, {3, 0}}, false, false, false}};
    for (const auto& [name, other, lines, segments, crossing] : cases) {
        SCOPED_TRACE(name);
        Vector2 point;
        EXPECT_EQ(FindLineIntersection(base.p1, base.p2, other.p1, other.p2, point), lines);
        EXPECT_EQ(FindLineSegmentIntersection(base, other, point), segments);
        // The base lies on y = 0 and the non-parallel others are vertical, so the meeting point is
        // (p1.x, 0). It is reported even when the segments do not reach it; parallel and
        // coincident lines leave NaN.
        EXPECT_TRUE(lines ? point == Vector2(other.p1.x, 0) : std::isnan(point.x));
        for (const bool ends : {false, true}) {
            EXPECT_EQ(AreLineSegmentsIntersecting(base.p1, base.p2, other.p1, other.p2, ends),
                      crossing);
        }
    }
}

TEST(LineMath, GivesEachSegmentsPointNearestToTheIntersection) {
    // The flags start with the opposite of the expected values, so the call has to write both.
    bool lines = false, segments = true;
    Vector2 point, onFirst, onSecond;
    // The lines y = 0 and x = 2 meet at (2, 0), outside both segments; the nearest ends are (1, 0)
    // and (2, 1).
    FindLineIntersection({0, 0}, {1, 0}, {2, 1}, {2, 3}, lines, segments, point, onFirst, onSecond);
    EXPECT_TRUE(lines && !segments);
    EXPECT_THAT((std::array{point, onFirst, onSecond}), AreAt({{2, 0}, {1, 0}, {2, 1}}));

    FindLineIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}, lines, segments, point, onFirst, onSecond);
    EXPECT_FALSE(lines || segments || IsFinite(point) || IsFinite(onFirst) || IsFinite(onSecond));
}

TEST(LineMath, IntersectsLinesAndSegmentsWithACircle) {
    struct Case {
        Line2D line;
        int onLine;
        std::vector<Vector2> onSegment;
    };
    // The circle is the unit circle at the origin. When two hits lie on the segment, the one
    // further along it comes first. A segment wholly inside the circle has none, though its line
    // has two, and a line through two equal points counts as no line.
    const Case cases[] = {{{{-2, 0}, {2, 0}}, 2, {{1, 0}, {-1, 0}}},
                          {{{0, 0}, {2, 0}}, 2, {{1, 0}}},
                          {{{-2, 0}, {0, 0}}, 2, {{-1, 0}}},
                          {{{0, 0}, {0.5F, 0}}, 2, {}},
                          {{{-2, 1}, {2, 1}}, 1, {{0, 1}}},
                          {{{1, 1}, {2, 1}}, 1, {}},
                          {{{-2, 2}, {2, 2}}, 0, {}},
                          {{{1, 0}, {1, 0}}, 0, {}}};
    for (const auto& [line, onLine, onSegment] : cases) {
        std::vector<Vector2> found(2);
        EXPECT_EQ(FindLineCircleIntersections({}, 1, line.p1, line.p2, found[0], found[1]), onLine);
        // An unused output slot must be non-finite, so the number of finite points equals the
        // returned count.
        EXPECT_EQ(std::ranges::count_if(found, IsFinite<Vector2>), onLine);
        // Hits on the segment are packed from the first slot, so cutting the vector to the
        // returned count keeps just the valid ones.
        found.resize(
            FindLineSegmentCircleIntersections({}, 1, line.p1, line.p2, found[0], found[1]));
        EXPECT_THAT(found, AreAt(onSegment));
        EXPECT_EQ(AreLineSegmentCircleIntersecting({}, 1, line.p1, line.p2), !onSegment.empty());
    }
}

TEST(LineMath, ListsEndsThatLieOnTheOtherLine) {
    EXPECT_TRUE(isPointOnLineSegment({5, 5}, {{0, 0}, {1, 1}}));
    EXPECT_FALSE(isPointOnLineSegment({0, 0}, {{0, 0}, {0, 1}}));
    EXPECT_TRUE(ClockwiseFinder({0, 0}, {1, 0}, {0, 1}));

    std::vector<Vector2> points;
    // Both ends of the first segment lie on the diagonal, and they are listed in their own order.
    EXPECT_TRUE(IsLinesIntersecting({1, 1}, {2, 2}, {0, 0}, {3, 3}, points));
    EXPECT_THAT(points, AreAt({{1, 1}, {2, 2}}));
    EXPECT_FALSE(IsLinesIntersecting({1, 0}, {2, 0}, {0, 0}, {3, 3}, points));
}

TEST(LineMath, TheSweepFindsWhatTestingEveryPairFinds) {
    RandomGenerator random(5);
    // Two vertical segments, one running up and one down, are put in by hand, since random points
    // would hardly produce them.
    std::vector<Line2D> lines{{{1, -4}, {1, 4}}, {{-2, 4}, {-2, -4}}};
    while (lines.size() < 25)
        lines.push_back({RandomPoint<Vector2>(random, 5), RandomPoint<Vector2>(random, 5)});

    const std::vector<Vector2> swept = SweepLineAlgorithm(lines);
    const std::vector<Vector2> paired = FindLineSegmentIntersectionsN(lines);
    // Without a minimum, two empty results would agree.
    ASSERT_GT(swept.size(), 20U);
    // The pairwise search reports a crossing once for each order of the two segments, hence twice
    // as many points. The order of the results differs too, so the points are matched by nearness.
    EXPECT_EQ(paired.size(), 2 * swept.size());
    for (const Vector2& point : paired) EXPECT_THAT(swept, testing::Contains(IsAt(point, 1e-3F)));
}

}  // namespace
