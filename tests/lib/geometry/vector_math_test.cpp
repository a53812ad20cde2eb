/*
 * Checks the small numeric helpers: rays, angles and projections, scalar and index functions,
 * surfaces, local poses and integer vectors. Most tests compare single calls with hand-worked
 * values, gathered in tables where the result type allows. Conversions to a surface or to a
 * parent's space are checked by converting back or by comparing world positions. Only the
 * transform test needs an engine, because it creates scene objects.
 */
#include "lib/geometry/vector_math.h"

#include <climits>

#include "engine/scene/scene_object.h"
#include "lib/geometry/float_math.h"
#include "lib/geometry/idx_math.h"
#include "lib/geometry/surface.h"
#include "lib/geometry/transform_math.h"
#include "lib/geometry/vector2i.h"
#include "support/engine_test.h"
#include "support/points.h"

namespace {

using namespace Engine;
using namespace ::QuarnLib::Math;
using namespace Quarn::QuarnLib::Math;
using ::QuarnLib::DataStructures::Vector2i;
using Testing::IsAt;

TEST(VectorMath, CutsARaysLineEvenBehindItsOrigin) {
    const Ray ray({1, 2, -10}, {1, -1, 2});
    // The crossing lies one direction vector behind the origin: (1, 2, -10) - (1, -1, 2) = (0, 3,
    // -12). The ray is thus treated as a line in both directions.
    EXPECT_THAT(VectorMath::RayToPointAtX(ray, 0), IsAt(0, 3, -12));
    EXPECT_THAT(VectorMath::RayToPointAtY(ray, 0), IsAt(3, 0, -6));
    EXPECT_THAT(VectorMath::RayToPointAtZ(ray, 0), IsAt(6, -3, 0));
    EXPECT_THAT(VectorMath::RayPointOnPlane(ray, Plane(Axis::right, 0)), IsAt(0, 3, -12));
    // A ray parallel to the plane never meets it, which shows as a non-finite result.
    EXPECT_FALSE(IsFinite(VectorMath::RayToPointAtX(Ray({1, 0, 0}, Axis::up), 0)));
}

TEST(VectorMath, MeasuresAnglesClockwise) {
    // Angles run from 0 up to 360, so a quarter turn the other way is 270, not -90. A zero vector
    // gives 0.
    const std::pair<Vector2, float> cases[] = {
        {{1, 0}, 0}, {{0, -1}, 90}, {{-1, 0}, 180}, {{0, 1}, 270}, {{0, 0}, 0}};
    for (const auto& [to, degrees] : cases)
        EXPECT_FLOAT_EQ(VectorMath::ClockwiseAngle({1, 0}, to), degrees);
    EXPECT_FLOAT_EQ(VectorMath::ClockwiseAngle(Axis::right, Axis::up, -Axis::forward), 90);
}

TEST(VectorMath, TurnsProjectsAndClamps) {
    // Rotate turns counterclockwise for positive degrees, whereas Rotate90 turns clockwise.
    EXPECT_THAT(VectorMath::Rotate({2, 1}, 90), IsAt(-1, 2));
    EXPECT_THAT(VectorMath::Rotate90({2, 1}), IsAt(1, -2));
    EXPECT_THAT(VectorMath::GetOrthogonal({1, 2, 0}), IsAt(0, 0, -1));
    EXPECT_THAT(VectorMath::GetOrthogonal({1, -1, 0}), IsAt(Normalized(Vector3(1, 1, 1))));
    EXPECT_EQ(VectorMath::DistanceOnPlaneXY({3, 4, 9}, {}), 5);
    EXPECT_EQ(VectorMath::DistanceOnPlaneXZ({3, 9, 4}, {}), 5);
    EXPECT_EQ(VectorMath::DistanceOnPlaneYZ({9, 3, 4}, {}), 5);
    // The normal need not have unit length: (0, 0, 2) still removes exactly the depth of 9. With a
    // zero normal nothing is removed.
    EXPECT_EQ(VectorMath::DistanceOnPlane({3, 4, 9}, {}, {0, 0, 2}), 5);
    EXPECT_EQ(VectorMath::DistanceOnPlane({3, 4, 0}, {}, {}), 5);
    EXPECT_THAT(VectorMath::Clamp({-5, 0.5F, 5}, 0, 1), IsAt(0, 0.5F, 1));
}

TEST(FloatMath, GivesKnownValues) {
    using namespace FloatMath;
    // Remap does not clamp: 1.5 on the range 10 to 20 gives 25. SmoothStep does clamp but is a
    // straight ramp, with 3 between 2 and 6 giving 0.25. Step counts equality as reached, and
    // Repeat wraps upward too, taking 0.5 to 2.5 in the range 1 to 3. LerpT(0.1) is 1 - 1/e.
    const std::pair<float, float> cases[] = {{Remap(1.5F, 10, 20), 25},
                                             {Remap(3, 2, 6, 10, 30), 15},
                                             {Remap01(9, 3), 1},
                                             {SmoothStep(1, 2, 6), 0},
                                             {SmoothStep(3, 2, 6), 0.25F},
                                             {SmoothStep(7, 2, 6), 1},
                                             {Step(2, 2), 1},
                                             {Step(1, 2), 0},
                                             {Repeat(5, 0, 2), 1},
                                             {Repeat(0.5F, 1, 3), 2.5F},
                                             {Mean(std::array{1.0F, 2.0F, 6.0F}), 3},
                                             {LerpT(0.1F), 0.63212056F}};
    for (const auto& [actual, expected] : cases) EXPECT_FLOAT_EQ(actual, expected);
    // Zero has a sign of its own: it matches zero but not a positive number.
    EXPECT_TRUE(AreSignsSame(0, 0) && AreSignsSame(-1, -2));
    EXPECT_FALSE(AreSignsSame(0, 1) || AreSignsSame(-1, 1));
}

TEST(IdxMath, WrapsAroundTheArray) {
    // The % operator alone would leave -1 negative; the wrapped index must be 4.
    EXPECT_EQ(IdxMath::RepeatIdx(-1, 5), 4);
    EXPECT_EQ(IdxMath::RepeatIdx(-5, 5), 0);
    EXPECT_EQ(IdxMath::RepeatIdx(7, 5), 2);
    // From 4 through 0 to 1 takes two steps, fewer than the three straight back.
    EXPECT_EQ(IdxMath::Distance(4, 1, 5), 2);
    EXPECT_EQ(IdxMath::Distance(3, 3, 5), 0);
}

TEST(Surface, ConvertsBetweenWorldAndPlane) {
    // The wall's normal points towards negative z.
    const Surface wall = Surface::CreateSurface({1, 2, 3}, -Axis::forward, Axis::up);
    EXPECT_THAT(Surface::ToSurfacePos(wall, {5, 7, 9}), IsAt(4, 5));
    // The offset runs along the normal, so -6 on a normal of -z raises z from 3 to 9 and restores
    // the original point.
    EXPECT_THAT(Surface::ToWorldPos(wall, {4, 5}, -6), IsAt(5, 7, 9));
    EXPECT_THAT(Surface::SnapToSurface(wall, {5, 7, 9}), IsAt(5, 7, 3));
    EXPECT_THAT(wall.Rotation() * Axis::up, IsAt(wall.up));
}

TEST(TransformMath, GivesTheLocalPoseThatKeepsTheWorldPose) {
    // The engine is created first, since the scene objects below live in it.
    const Testing::HeadlessEngine engine;
    const Ref<Transform> parent = SceneObject::Create()->GetTransform();
    const Ref<Transform> child = SceneObject::Create()->GetTransform();
    parent->SetPositionAndRotation({1, 2, 3}, Euler(10, 70, 30));
    parent->SetLocalScale(Vector3(2));
    child->SetPositionAndRotation({-2, 0, 1}, Euler(50, 0, 80));

    Vector3 position;
    Quaternion rotation;
    // The child is never attached to the parent; the call only computes the pose it would need.
    TransformMath::CalculateLocal(parent, child, position, rotation);
    // TransformPoint applies the parent's scale of 2 as well, so the local position must have been
    // divided by it.
    EXPECT_THAT(parent->TransformPoint(position), IsAt(-2, 0, 1));
    EXPECT_THAT(parent->Rotation() * rotation * Axis::up, IsAt(child->Up()));
}

TEST(Vector2i, WrapsIntegersAndTruncatesFloats) {
    // Floats are cut towards zero, so -3.5 becomes -3 and not -4. Stepping past INT_MAX wraps to
    // the smallest integer, and Lerp holds its factor at 1 when given 2.
    const std::pair<Vector2i, const char*> cases[] = {
        {3 * Vector2i::Right + Vector2i::Down - Vector2i::Up, "(3,-2)"},
        {Vector2i(INT_MAX, 0) - Vector2i::Left, "(-2147483648,0)"},
        {Vector2i(7, -7) * 0.5F, "(3,-3)"},
        {Vector2i(5, 5) / 2, "(2,2)"},
        {Vector2i::Lerp(Vector2i::Zero, {10, -10}, 0.25F), "(2,-2)"},
        {Vector2i::Lerp(Vector2i::Zero, {10, -10}, 2), "(10,-10)"}};
    for (const auto& [vector, text] : cases) EXPECT_EQ(vector.ToString(), text);
    EXPECT_EQ(Vector2i(3, -4).Magnitude(), 5);
}

TEST(Vector2i, HashesAndComparesByValue) {
    EXPECT_EQ(Vector2i(1, 2).GetHashCode(), 399);
    EXPECT_EQ(Vector2i(INT_MIN, 1).GetHashCode(), INT_MIN + 1);
    EXPECT_TRUE(Vector2i(1, 2).Equals(std::any(Vector2i(1, 2))));
    // A float vector with the same numbers is a different type inside std::any, so the answer is
    // false rather than an exception.
    EXPECT_FALSE(Vector2i(1, 2).Equals(std::any(Vector2(1, 2))));
}

}  // namespace
