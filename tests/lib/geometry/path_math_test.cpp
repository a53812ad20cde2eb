/*
 * Checks movement along polylines, first with a PathWalker and then with the generic Sampler. A
 * walker carries the segment index, the place on that segment and the position, and successive
 * calls continue from it. Walking forward and back, signed distances, directions and nearest
 * points are traced on a path with one corner, and repeated points cover segments without length.
 * Both walkers report through a boolean, whose meaning depends on the call.
 */
#include "lib/geometry/path_math.h"

#include "engine/scene/scene_object.h"
#include "lib/geometry/sampler.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/points.h"

namespace {

using namespace Engine;
using namespace ::QuarnLib::Math;
using Testing::IsAt;

// Two segments of length 1, so a distance along the path is easily read as index plus remainder.
const std::array<Vector3, 3> corner{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}};

struct Step {
    float movement;
    PathWalker walker;
    bool stopped;
};

TEST(PathMath, WalksForwardAndStaysAtTheEnd) {
    // Fields are index, place on the segment, position. A negative step from the start
    // extrapolates to x = -0.5. Landing on the corner gives the start of segment 1, not the end of
    // segment 0. At the end, surplus movement is dropped and the result is true.
    const Step cases[] = {{-0.5F, {0, -0.5F, {-0.5F, 0, 0}}, false},
                          {1, {1, 0, {1, 0, 0}}, false},
                          {1.5F, {1, 0.5F, {1, 0.5F, 0}}, false},
                          {2, {1, 1, {1, 1, 0}}, true},
                          {9, {1, 1, {1, 1, 0}}, true}};
    for (const auto& [movement, expected, stopped] : cases) {
        PathWalker walker;
        // The second step of 0 must repeat the result and leave the walker as it was.
        for (const float step : {movement, 0.0F}) {
            EXPECT_EQ(PathMath::Walk(corner, walker, step), stopped) << movement;
            EXPECT_EQ(walker, expected) << movement;
        }
    }
}

TEST(PathMath, WalksBackAndStopsOnlyOnPassingTheStart) {
    const Step cases[] = {{0.5F, {1, 0, {1, 0, 0}}, false},
                          {1, {0, 0.5F, {0.5F, 0, 0}}, false},
                          {1.5F, {}, false},
                          {1.6F, {}, true}};
    for (const auto& [movement, expected, stopped] : cases) {
        // The walker starts 1.5 along the path with its position left unset, so the position must
        // be derived from index and place. Going back exactly 1.5 reaches the start and still
        // returns false; 1.6 returns true.
        PathWalker walker{1, 0.5F};
        EXPECT_EQ(PathMath::WalkBack(corner, walker, movement), stopped) << movement;
        EXPECT_EQ(walker, expected) << movement;
    }
}

TEST(PathMath, PassesOverASegmentOfNoLength) {
    const std::vector<Vector2> path{{0, 0}, {1, 0}, {1, 0}, {1, 2}};
    PathWalker2D walker;
    // The repeated point makes segment 1 empty. A step of 1 passes over it to index 2, and its
    // direction is zero, not NaN.
    PathMath2D::Walk(path, walker, 1);
    EXPECT_EQ(walker.currentIdx, 2);
    EXPECT_THAT(PathMath2D::GetDirection(path, 1), IsAt(0, 0));

    walker = {1};
    PathMath2D::Walk(path, walker, -1);
    EXPECT_THAT(walker.currentPosition, IsAt(1, 0));
    // The place on the segment is a distance, not a fraction: the point (1, 1) is halfway along a
    // segment of length 2 and is stored as 1.
    EXPECT_EQ(PathMath2D::GetClosestPointOnPath(path, {3, 1}), (PathWalker2D{2, 1, {1, 1}}));
}

TEST(PathMath, Measures) {
    EXPECT_EQ(PathMath::GetLength(corner), 2);
    // The result is the first place minus the second: 0.5 - 1.25 = -0.75.
    EXPECT_EQ(PathMath::GetSignedDistance(corner, {0, 0.5F}, {1, 0.25F}), -0.75F);
    EXPECT_EQ(PathMath::GetSignedDistance(corner, {1, 0.25F}, {0, 0.5F}), 0.75F);
    EXPECT_EQ(PathMath::GetSignedDistance(corner, {1, 0.25F}, {1, 0.5F}), -0.25F);
    // No segment starts at the last point, so it takes the direction of the last segment.
    EXPECT_THAT(PathMath::GetDirection(corner, 2), IsAt(0, 1, 0));
    // The corner belongs to both segments. The nearest-point search names it as the end of segment
    // 0, where Walk would name it as the start of segment 1.
    EXPECT_EQ(PathMath::GetClosestPointOnPath(corner, {2, 0, 0}), (PathWalker{0, 1, {1, 0, 0}}));
}

TEST(PathMath, RefusesAPathWithoutASegment) {
    for (const std::size_t count : {0, 1}) {
        const std::span path(corner.data(), count);
        PathWalker walker;
        EXPECT_THROW(PathMath::Walk(path, walker, 1), std::out_of_range);
        EXPECT_THROW(PathMath::GetDirection(path, walker), std::out_of_range);
        EXPECT_THROW(PathMath::GetClosestPointOnPath(path, {}), std::out_of_range);
        // Length is the exception: with no segment it is 0, not an error.
        EXPECT_EQ(PathMath::GetLength(path), 0);
    }
}

TEST(PathMath, WalkingAllocatesNothing) {
    PathWalker walker;
    const auto walk = [&] {
        while (!PathMath::Walk(corner, walker, 0.3F)) PathMath::GetDirection(corner, walker);
    };
    EXPECT_EQ(Testing::AllocationsDuring(walk), 0U);
}

TEST(PathMath, FindsTheFirstOfTheNearestBehaviours) {
    struct Post : Behaviour {};
    const Testing::HeadlessEngine engine;
    std::vector<Ref<Post>> posts;
    // An empty list gives an empty reference.
    EXPECT_FALSE(PathMath::GetClosestPoint({}, posts));
    for (const Vector3& position : {Vector3(1, 0, 9), Vector3(2, 0, 0), Vector3(0, 2, 0)}) {
        posts.push_back(SceneObject::Create()->AddBehaviour<Post>());
        posts.back()->GetTransform()->SetPosition(position);
    }
    // The second and third posts are both at distance 2 and the earlier wins. In 2D the first
    // post's depth of 9 is ignored, which leaves it nearest at distance 1.
    EXPECT_EQ(PathMath::GetClosestPoint({}, posts), posts[1]);
    EXPECT_EQ(PathMath2D::GetClosestPoint({}, posts), posts[0]);
}

TEST(Sampler, WalksAnyValuesBothWays) {
    // The sampler is given its own distance and interpolation functions, so plain floats can serve
    // as path points.
    Quarn::QuarnLib::Math::Sampler<float> sampler([](float a, float b) { return std::abs(a - b); },
                                                  Lerp<float>);
    const std::vector<float> path{10, 12, 8, 8};
    const auto place = [&](bool result) {
        return std::tuple(result, sampler.currentIdx, sampler.t, sampler.currentValue);
    };
    // Of the movement 3, 2 is used from 10 to 12 and 1 of the 4 from 12 to 8. The place is a
    // fraction here, so t = 0.25 and the value is 11.
    EXPECT_EQ(place(sampler.Move(path, 3)), std::tuple(false, 1, 0.25F, 11));
    EXPECT_EQ(place(sampler.Move(path, 9)), std::tuple(true, 2, 1, 8));
    EXPECT_EQ(place(sampler.MoveBack(path, 0)), std::tuple(true, 2, 0, 8));
    // Going back 4 reaches 12, and the last 1 covers half of the first segment. MoveBack returns
    // true while the path suffices and false once the start cuts it short, the reverse of Move.
    EXPECT_EQ(place(sampler.MoveBack(path, 5)), std::tuple(true, 0, 0.5F, 11));
    EXPECT_EQ(place(sampler.MoveBack(path, 5)), std::tuple(false, 0, 0, 10));
}

}  // namespace
