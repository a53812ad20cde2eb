/*
 * Checks field of vision, point and line relations, corner rounding, Hermite interpolation and
 * random signs. Most of the tests concern SmoothLine, which replaces corners by arcs of a wanted
 * radius, with points spaced by a step angle. The radius gives way where neighbouring segments are
 * too short, and the expected points are worked out from the arcs' centers.
 */
#include "lib/geometry/qrn_math.h"

#include <set>

#include "support/points.h"

namespace {

using namespace Engine;
using namespace QuarnLib::Math::QrnMath;
using Testing::AreAt, Testing::IsAt;
using Line = std::vector<Vector2>;

TEST(QrnMath, SeesAheadThroughAConeThatStartsBehind) {
    const auto sees = [](const Vector3& target, float width) {
        return IsInsideFieldOfVision({}, Axis::right, target, 45, width);
    };
    // The angle of 45 is allowed to each side: (2, 1) is 27 degrees off and seen, (1, 2) is 63
    // degrees off and not. A width at the eye lets the latter in, but a target behind the eye
    // stays unseen.
    EXPECT_TRUE(sees({2, 1, 0}, 0));
    EXPECT_FALSE(sees({1, 2, 0}, 0));
    EXPECT_TRUE(sees({1, 2, 0}, 2));
    EXPECT_FALSE(sees({-1, 0, 0}, 2));
}

TEST(QrnMath, RelatesAPointToALine) {
    // The normal points away from the given point; for a point on the line, (0, 1) is chosen.
    EXPECT_THAT(GetNormal({0, 0}, {3, 0}, {0, -1}), IsAt(0, 1));
    EXPECT_THAT(GetNormal({0, 0}, {3, 0}, {0, 1}), IsAt(0, -1));
    EXPECT_THAT(GetNormal({0, 0}, {3, 0}, {1, 0}), IsAt(0, 1));
    EXPECT_TRUE(AreCollinear({0, 0}, {1, 1}, {2, 2}));
    EXPECT_FALSE(AreCollinear({0, 0}, {1, 1}, {2, 1.999F}));
    EXPECT_NEAR(AngleBetweenLineAndPoint({1, 1}, {5, 1}, {0, 0}), 135, 1e-3);
}

TEST(QrnMath, RoundsACornerAndShrinksOnlyOneThatIsTooTight) {
    const float d = std::sqrt(0.5F);
    // The first segment is 1 long and the corner may use half of it, so its radius shrinks from 2
    // to 0.5. The second corner has 5 on either side and keeps radius 2 around (8, 2). A quarter
    // turn in steps of 45 degrees gives three points.
    EXPECT_THAT(SmoothLine(Line{{0, -1}, {0, 0}, {10, 0}, {10, 10}}, 2, 45),
                AreAt({{0, -1},
                       {0, -0.5F},
                       {0.5F - d / 2, d / 2 - 0.5F},
                       {0.5F, 0},
                       {8, 0},
                       {8 + 2 * d, 2 - 2 * d},
                       {10, 2},
                       {10, 10}}));
}

TEST(QrnMath, KeepsStraightGentleAndReversingCornersAndDropsRepeats) {
    // The repeated (2, 0) is dropped. The turn of about 14 degrees at (5, 0) and the full reversal
    // at (9, 1) each stay a single point.
    EXPECT_THAT(SmoothLine(Line{{0, 0}, {1, 0}, {2, 0}, {2, 0}, {5, 0}, {9, 1}, {5, 0}}, 0.1F, 10),
                AreAt({{0, 0}, {1, 0}, {2, 0}, {5, 0}, {9, 1}, {5, 0}}));
}

TEST(QrnMath, RefusesAStepAngleThatIsNotAPositiveNumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Infinity would pass a mere test for being positive, and NaN would slip past a test for being
    // zero or less.
    for (const float stepAngle : {0.0F, -0.0F, -10.0F, nan, infinity, -infinity}) {
        EXPECT_THROW(SmoothLine(Line{{0, 0}, {1, 0}, {1, 1}}, 0.5F, stepAngle),
                     std::invalid_argument)
            << stepAngle;
    }
}

TEST(QrnMath, RoundsAClosedTriangleIntoItsInscribedCircle) {
    const float r = std::sqrt(3.0F);
    // The inscribed circle has radius 1 around the origin. There the arcs use up half of each side
    // and join, so the wanted radius of 5 is cut to 1. Each corner turns by 120 degrees, which at
    // 11 degrees per step needs at least ten points.
    const Line rounded = SmoothLine(Line{{0, 2}, {r, -1}, {-r, -1}}, 5, 11, true);
    EXPECT_GE(rounded.size(), 30U);
    for (const Vector2& point : rounded) EXPECT_NEAR(Magnitude(point), 1, 1e-5);
}

TEST(QrnMath, HermiteLeansOnItsNeighboursByTensionAndBias) {
    const auto at = [](float t, float tension, float bias) {
        return HermiteInterpolate({0, -4}, {0, 0}, {4, 0}, {4, -4}, t, tension, bias);
    };
    EXPECT_THAT(at(1, 0, 0), IsAt(4, 0));
    // The tangents are the averages (2, 2) and (2, -2), which lift the middle by 0.5. Tension 1
    // removes them, and bias 1 uses just the incoming directions (0, 4) and (4, 0).
    EXPECT_THAT(at(0.5F, 0, 0), IsAt(2, 0.5F));
    EXPECT_THAT(at(0.5F, 1, 0), IsAt(2, 0));
    EXPECT_THAT(at(0.5F, 0, 1), IsAt(1.5F, 0.5F));
}

TEST(QrnMath, RandomSignGivesBothSigns) {
    std::set<float> signs;
    for (int i = 0; i < 64; ++i) signs.insert(RandomSign());
    EXPECT_THAT(signs, testing::ElementsAre(-1, 1));
}

}  // namespace
