/*
 * Checks the math types against hand-worked cases and random rotations. Rotations are compared by
 * angle or by where they carry an axis, since several sets of angles can describe one turn. The
 * tests share nothing but the tolerance.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/random.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/plane.h"
#include "engine/math/quaternion.h"

namespace Engine {
namespace {

constexpr float tolerance = 1e-4F;

TEST(Quaternion, TurnsInTheLeftHandedOrderZXY) {
    // In the last case Z takes right to up, X takes up to forward and Y takes forward to right.
    const std::tuple<Vector3, Vector3, Vector3> cases[] = {
        {{0, 0, 90}, Axis::right, Axis::up},
        {{0, 90, 0}, Axis::forward, Axis::right},
        {{90, 0, 0}, Axis::up, Axis::forward},
        {{90, 90, 90}, Axis::right, Axis::right}};
    for (const auto& [degrees, from, to] : cases) {
        EXPECT_LT(Distance(Euler(degrees) * from, to), tolerance);
    }
}

TEST(Quaternion, AnglesAndDirectionsGiveTheirRotationBack) {
    RandomGenerator random(1);
    for (int i = 0; i < 500; ++i) {
        // Multiples of 15 up to 345 include pitches of 90 and 270, where forward is vertical and
        // the angles are ambiguous.
        const auto angle = [&] { return 15.0F * static_cast<float>(random.Range(0, 24)); };
        const Quaternion turn = Euler(Vector3{angle(), angle(), angle()});
        const Vector3 forward = turn * Axis::forward;
        EXPECT_LT(Angle(Euler(EulerAngles(turn)), turn), 0.01F);
        EXPECT_LT(Angle(LookRotation(forward, turn * Axis::up), turn), 0.01F);
        EXPECT_LT(Distance(LookRotation(forward) * Axis::forward, forward), tolerance);
        EXPECT_LT(Distance(FromToRotation(Axis::up, forward) * Axis::up, forward), tolerance);
    }
    EXPECT_EQ(LookRotation(Vector3(0)), Quaternion());
}

TEST(Quaternion, BlendsTheShortWayRound) {
    const Quaternion from = Euler(0, 0, 350);
    const Quaternion to = Euler(0, 0, 30);
    // 350 to 30 is 40 degrees the short way: half of it ends at 10, not at 190.
    EXPECT_NEAR(EulerAngles(Slerp(from, to, 0.5F)).z, 10, 0.01F);
    EXPECT_NEAR(EulerAngles(Lerp(from, to, 0.5F)).z, 10, 0.01F);
    EXPECT_NEAR(EulerAngles(RotateTowards(from, to, 15)).z, 5, 0.01F);
}

TEST(Scalar, EveryFloatBecomesAnInteger) {
    // Values outside int saturate and NaN gives 0, where a plain cast would be undefined.
    EXPECT_EQ(TruncateToInt(1e30), INT_MAX);
    EXPECT_EQ(FloorToInt(-HUGE_VAL), INT_MIN);
    EXPECT_EQ(CeilToInt(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(FloorToInt(-0.5), -1);
}

TEST(Plane, IsHitOnlyFromAheadOfTheRay) {
    const Plane ground(Axis::up, Vector3(0, 1, 0));
    // 3 is a distance: the direction's length of 2 does not halve it.
    EXPECT_EQ(ground.Raycast({{0, 4, 0}, {0, -2, 0}}), 3);
    EXPECT_FALSE(ground.Raycast({{0, 4, 0}, Axis::up}));
    EXPECT_FALSE(ground.Raycast({{0, 4, 0}, Axis::right}));
}

TEST(Bounds, FollowAMirroredTurn) {
    // The mirror puts the centre at (-1, 0, 0); the turn takes it to (0, -1, 0) and swaps width
    // and height.
    const Bounds moved =
        Bounds{{1, 0, 0}, {4, 2, 0}}.Transformed(PoseMatrix({}, Euler(0, 0, 90), {-1, 1, 1}));
    EXPECT_LT(Distance(moved.center, {0, -1, 0}), tolerance);
    EXPECT_LT(Distance(moved.size, {2, 4, 0}), tolerance);
}

TEST(Color, ReadsHexadecimalAndNothingElse) {
    EXPECT_EQ(Color::Parse("#ff0033"), Color(1, 0, 0.2F));
    EXPECT_EQ(Color::Parse("#00ff0000"), Color(0, 1, 0, 0));
    // The last two have the right length, but lack the # or hide a sign that common number parsers
    // accept.
    for (const char* bad : {"", "red", "#fff", "#ff00zz", "0ff0033", "#-f0033"}) {
        EXPECT_THROW(Color::Parse(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace Engine
