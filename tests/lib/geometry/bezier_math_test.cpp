/*
 * Checks cubic Bezier evaluation, derivatives, arc length, lookup by distance and splitting.
 * Functions that take a point list also take a start index and read four consecutive points from
 * it. Expected values come from hand-worked points on one fixed curve or from an independent sum
 * of short chords. Curves whose points coincide cover the cases where the speed drops to zero.
 */
#include "lib/geometry/bezier_math.h"

#include "support/points.h"

namespace {

using namespace Engine;
using namespace QuarnGame::Templates::Spline::BezierMath;
using Testing::IsAt, Testing::RandomPoint;
using Curve = std::array<Vector3, 4>;

const Curve arch{{{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 8}}};

// Approximates the arc length from parameter 0 to tEnd by 400 straight chords. It relies on
// GetPoint alone, so it can check the integration code independently.
float LengthByChords(Points points, int start, float tEnd) {
    constexpr int chords = 400;
    const auto point = [&](int i) {
        return GetPoint(points, start, tEnd * static_cast<float>(i) / chords);
    };
    float length = 0;
    for (int i = 0; i < chords; ++i) length += Distance(point(i), point(i + 1));
    return length;
}

TEST(BezierMath, ClampsItsParameterButForTheStoredDerivative) {
    EXPECT_THAT(GetPoint(arch, 0, 0.5F), IsAt(2, 3, 1));
    EXPECT_EQ(GetPoint(arch, 0, -1), arch[0]);
    EXPECT_EQ(GetPoint(arch, 0, 2), arch[3]);
    // Parameter 2 is clamped to 1 here, giving 3 * (p3 - p2) = (0, -12, 24). The next function
    // extrapolates instead and yields (-48, -36, 96).
    EXPECT_THAT(GetFirstDerivative(arch[0], arch[1], arch[2], arch[3], 2), IsAt(0, -12, 24));
    EXPECT_THAT(DeCasteljausAlgorithmDerivative(arch, 0, 2), IsAt(-48, -36, 96));
    // Starting at index 1 would need a fifth point.
    EXPECT_THROW(GetPoint(arch, 1, 0), std::out_of_range);
}

TEST(BezierMath, ArcLengthsAgreeWithASumOfChords) {
    RandomGenerator random(11);
    for (int trial = 0; trial < 50; ++trial) {
        // Seven points hold two curves that share point 3, so start 3 selects the second curve.
        std::array<Vector3, 7> spline;
        for (int i = 0; i < 7; ++i)
            spline[i] = Vector3(2 * i, 0, 0) + RandomPoint<Vector3>(random, 0.9F);
        const float length = GetLengthSimpsons(spline, 3, 0, 1);
        EXPECT_NEAR(length, LengthByChords(spline, 3, 1), 1e-3);
        // Swapping the limits negates the length, as with an ordinary integral.
        EXPECT_NEAR(GetLengthSimpsons(spline, 3, 1, 0), -length, 1e-4);

        const float distance = length * random.Value();
        const float t = GetTValueAtDistance(spline, 3, distance, length);
        EXPECT_NEAR(LengthByChords(spline, 3, t), distance, 0.015);
    }
}

TEST(BezierMath, FindsPositionsWhereTheCurveStandsStill) {
    const Vector3 start(1, 1, 1), end(4, 1, 1);
    // Handles that coincide with the ends make the derivative zero at both ends, where dividing by
    // speed would fail. A distance of 1 along this straight curve must still give (2, 1, 1).
    const Curve noHandles{start, start, end, end};
    for (const float distance : {0.0F, 1.0F, 3.0F}) {
        EXPECT_THAT(GetPositionAtDistance(noHandles, 0, distance, 3),
                    IsAt(start + Axis::right * distance, 0.01F));
    }
    // With zero total length the start is returned exactly, not NaN.
    EXPECT_EQ(GetPositionAtDistance(Curve{start, start, start, start}, 0, 1, 0), start);
}

TEST(BezierMath, SplitsIntoHalvesThatTraceTheCurve) {
    Curve left, right;
    Split(arch, left, right);
    for (const float t : {0.0F, 0.3F, 0.7F, 1.0F}) {
        // Each half runs over its own 0 to 1: t = 0.3 matches 0.15 of the whole on the left and
        // 0.65 on the right.
        EXPECT_THAT(GetPoint(left, 0, t), IsAt(GetPoint(arch, 0, t / 2)));
        EXPECT_THAT(GetPoint(right, 0, t), IsAt(GetPoint(arch, 0, (1 + t) / 2)));
    }
    EXPECT_THROW(Split(arch, left, std::span(right).first(3)), std::out_of_range);
}

}  // namespace
