/*
 * Checks barycentric weights, two inside tests and the closest point on a triangle. The fixed
 * cases pin the order of weights and the treatment of edges and winding. The closest point is
 * compared with a grid of samples over random triangles, together with a check that it lies on the
 * triangle.
 */
#include "lib/geometry/triangle_math.h"

#include "support/points.h"

namespace {

using namespace Engine;
using namespace Quarn::QuarnLib::Math::TriangleMath;
using Testing::IsAt, Testing::RandomPoint;

TEST(TriangleMath, WeighsBThenCThenA) {
    const Vector3 a(1, 0, 2), b(4, 1, 0), c(0, 3, 1);
    // The result holds the weights of b, c and a in that order, hence (0.2, 0.3, 0.5).
    EXPECT_THAT(Barycentric(0.5F * a + 0.2F * b + 0.3F * c, a, b, c), IsAt(0.2F, 0.3F, 0.5F));
}

TEST(TriangleMath, OnlyTheFirstInsideTestTakesEitherWinding) {
    const Vector2 a(0, 0), b(4, 0), c(0, 4);
    // Points on an edge, such as (2, 2), and corners count as inside.
    const std::pair<Vector2, bool> cases[] = {{{1, 1}, true},  {{2, 2}, true},   {b, true},
                                              {{3, 3}, false}, {{-1, 1}, false}, {{5, 0}, false}};
    for (const auto& [point, inside] : cases) {
        EXPECT_EQ(IsPointInsideTriangle1(a, b, c, point), inside);
        EXPECT_EQ(IsPointInsideTriangle1(a, c, b, point), inside);
        EXPECT_EQ(IsPointInsideTriangle2(a, b, c, point), inside);
        // With b and c swapped, the second test rejects even the points that lie inside, so
        // callers must keep to the first order.
        EXPECT_FALSE(IsPointInsideTriangle2(a, c, b, point));
    }
}

TEST(TriangleMath, NoPointOfTheTriangleIsNearerThanTheClosest) {
    constexpr int steps = 16;
    RandomGenerator random(3);
    for (int trial = 0; trial < 500; ++trial) {
        const auto [a, b, c, point] =
            std::array{RandomPoint<Vector3>(random, 2), RandomPoint<Vector3>(random, 2),
                       RandomPoint<Vector3>(random, 2), RandomPoint<Vector3>(random, 3)};
        float nearest = INFINITY;
        // Weights i and j with i + j at most 16 cover the triangle, its edges and corners. The
        // true closest point can be no farther away than any of these samples.
        for (int i = 0; i <= steps; ++i) {
            for (int j = 0; i + j <= steps; ++j) {
                const Vector2 weights = Vector2(i, j) / float{steps};
                nearest = std::min(nearest,
                                   Distance(point, a + (b - a) * weights.x + (c - a) * weights.y));
            }
        }
        const Vector3 closest = GetClosestPointOnTriangle(a, b, c, point);
        ASSERT_LE(Distance(point, closest), nearest + 1e-4F) << trial;

        const auto area = [](const Vector3& p, const Vector3& q, const Vector3& r) {
            return Magnitude(Cross(q - p, r - p));
        };
        // The three areas around a point in the plane add up to the whole only if it lies in the
        // triangle. Without this, returning the query point itself would pass the distance check.
        // The areas are doubled on both sides, which does not matter.
        ASSERT_NEAR(area(closest, a, b) + area(closest, b, c) + area(closest, c, a), area(a, b, c),
                    1e-3)
            << trial;
    }
}

}  // namespace
