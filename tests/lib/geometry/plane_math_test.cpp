/*
 * Checks the angle between planes and the fitting of a line or a plane to points. The fits return
 * a point and a direction through output parameters, and the expected point is the mean of the
 * input. For a line, the direction passed in also decides which of the two opposite answers comes
 * out.
 */
#include "lib/geometry/plane_math.h"

#include "support/points.h"

namespace {

using namespace Engine;
using namespace Quarn::QuarnLib::Math;
using Testing::IsAt;

TEST(PlaneMath, MeasuresTheOpeningBetweenPlanes) {
    const Plane floor(Axis::up, 0);
    // The opening is 180 degrees minus the angle between the normals: equal normals give 180, and
    // normals 135 degrees apart give 45.
    EXPECT_NEAR(PlaneMath::AngleBetweenPlanes(floor, floor), 180, 1e-3);
    EXPECT_NEAR(PlaneMath::AngleBetweenPlanes(floor, Plane({1, -1, 0}, 0)), 45, 1e-3);
}

TEST(PlaneMath, FitsALineWithTheSignOfTheGuess) {
    const std::vector<Vector3> points{{0, 0, 1}, {3, 4, 1}, {6, 8, 1}};
    const std::pair<Vector3, float> guesses[] = {
        {-Axis::right, -1}, {Vector3(0), 1}, {Vector3(NAN), 1}};
    // The pair is copied, because the direction is both the guess going in and the result coming
    // out. A guess pointing against (0.6, 0.8, 0) flips the result; a zero or NaN guess leaves it
    // positive.
    for (auto [direction, sign] : guesses) {
        Vector3 origin;
        PlaneMath::Line(points, origin, direction);
        EXPECT_THAT(origin, IsAt(3, 4, 1));
        EXPECT_THAT(direction * sign, IsAt(0.6F, 0.8F, 0));
    }
}

TEST(PlaneMath, FitsAPlaneHoweverItLies) {
    const Vector3 center(1, 2, 3);
    // One plane is tilted and the others are perpendicular to z, y and x in turn, so a fit that
    // always solved for the same axis would break on one of them.
    const std::pair<Vector3, Vector3> spans[] = {{{3, 1, 2}, {0, 1, -1}},
                                                 {{2, 0, 0}, {0, 1, 0}},
                                                 {{1, 0, 0}, {0, 0, 2}},
                                                 {{0, 2, 0}, {0, 0, 1}}};
    for (const auto& [u, v] : spans) {
        Vector3 position;
        Vector3 normal;
        PlaneMath::Plane(std::array{center + u, center + v, center - u, center - v}, position,
                         normal);
        EXPECT_THAT(position, IsAt(center));
        // A plane has two opposite normals and either is accepted, hence the absolute value.
        EXPECT_NEAR(std::abs(Dot(normal, Normalized(Cross(u, v)))), 1, 1e-5);
    }
}

}  // namespace
