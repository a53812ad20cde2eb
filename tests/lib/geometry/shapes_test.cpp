/*
 * Checks the points generated for rectangles, circles and capsules, including their clockwise
 * order and their starting point.
 */
#include "lib/geometry/shapes.h"

#include "support/points.h"

namespace {

using namespace QuarnLib::Math;
using Engine::Vector2, Engine::Vector3, Testing::AreAt;

TEST(Shapes, RunClockwise) {
    EXPECT_THAT(Shapes::Rect({1, 0}, {2, 4}), AreAt({{0, 2}, {2, 2}, {2, -2}, {0, -2}}));
    EXPECT_THAT(Shapes::Circle(Vector2(1, 0), 2, 4), AreAt({{1, 2}, {3, 0}, {1, -2}, {-1, 0}}));
    // A loop repeats its first point at the end, so three points describe only two distinct
    // places.
    EXPECT_THAT(Shapes::CircleLoop(Vector3(0, 0, 7), 1, 3),
                AreAt<Vector3>({{0, 1, 7}, {0, -1, 7}, {0, 1, 7}}));
    // The count applies to each round end, so 3 gives six points in total.
    EXPECT_THAT(Shapes::Capsule({0, 0}, {3, 0}, 1, 3),
                AreAt({{0, -1}, {-1, 0}, {0, 1}, {3, 1}, {4, 0}, {3, -1}}));
}

TEST(Shapes, ACapsuleOfNoLengthIsACircle) {
    EXPECT_EQ(Shapes::Capsule({1, 2}, {1, 2}, 3, 4), Shapes::Circle(Vector2(1, 2), 3, 8));
}

}  // namespace
