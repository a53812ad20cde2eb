/*
 * Checks sampling, walking, handle modes and editing on a spline of two straight curves with
 * evenly spaced control points, so that expected lengths follow by simple sums: 3 + 1.2 = 4.2. The
 * control points are local, while sampled and walked positions are in world space, 10 further
 * along x.
 */
#include "game/plugins/spline/bezier_spline.h"

#include <gmock/gmock.h>

#include "driver/game.h"
#include "support/points.h"

namespace QuarnPlugins::Spline {
namespace {

using Mode = BezierSpline::BezierControlPointMode;
using Testing::IsAt;

constexpr float tolerance = 0.002F;

/// Three units along x from (10, 0, 0), and then 1.2 along y.
class Spline : public testing::Test {
protected:
    Testing::Game game;
    Engine::Ref<BezierSpline> spline =
        game.Spawn(R"({"position": [10, 0], "BezierSpline": {"points":
        [[0, 0], [1, 0], [2, 0], [3, 0], [3, 0.4], [3, 0.8], [3, 1.2]]}})")
            ->GetBehaviour<BezierSpline>();
};

TEST_F(Spline, IsSampledEvenlyUpToButNotAtItsEnd) {
    ASSERT_EQ(spline->samplePoints.size(), 9);
    // Nine samples over 4.2 units lie 4.2 / 9 = 0.467 apart, so the fourth is 1.4 from the start
    // and the ninth is one step short of the end.
    EXPECT_THAT(spline->samplePoints[3].pos, IsAt(Vector3(11.4F, 0, 0), tolerance));
    EXPECT_THAT(spline->samplePoints[8].pos, IsAt(Vector3(13, 1.2F - 4.2F / 9, 0), tolerance));
    EXPECT_THAT(spline->GetDirection(0.5F), IsAt(Engine::Axis::up));
}

TEST_F(Spline, WalkersCrossJunctionsAndStopAtTheEnds) {
    SplineWalker walker = spline->GetStartWalker();
    EXPECT_FALSE(spline->Walk(walker, 3.6F));
    EXPECT_THAT(walker.currentPos, IsAt(Vector3(13, 0.6F, 0), tolerance));
    // The closest point is picked among the samples: the last one, at 3.733, wins, and it is 0.133
    // ahead of the walker at 3.6.
    EXPECT_NEAR(spline->GetSignedDistance(walker, spline->GetClosestPoint({11, 5, 0})), 0.133F,
                0.01F);
    EXPECT_NEAR(spline->GetSignedDistance(walker, spline->GetWalker(0.25F)), -2.1F, 0.01F);
    spline->WalkBack(walker, 1.6F);
    EXPECT_THAT(walker.currentPos, IsAt(spline->GetPointAtDistance(2), tolerance));
    EXPECT_TRUE(spline->Walk(walker, 9));
    EXPECT_EQ(walker, spline->GetWalker(1));
    spline->WalkBack(walker, 9);
    EXPECT_EQ(walker, spline->GetStartWalker());
}

TEST_F(Spline, AJunctionKeepsItsHandlesInItsMode) {
    spline->SetControlPointMode(3, Mode::Aligned);
    // Aligned turns this handle opposite to its partner at (2, 0) but keeps its own length of 0.4.
    EXPECT_THAT(spline->points[4], IsAt(Vector3(3.4F, 0, 0), tolerance));
    spline->SetControlPointMode(3, Mode::Mirrored);
    spline->SetControlPointLocal(4, {3, 2, 0});
    EXPECT_THAT(spline->points[2], IsAt(Vector3(3, -2, 0), tolerance));
    spline->SetControlPointLocal(3, {4, 0, 0});
    EXPECT_THAT(spline->points[4], IsAt(Vector3(4, 2, 0), tolerance));
    spline->SetLoop(true);
    EXPECT_EQ(spline->points.back(), spline->points.front());
}

TEST_F(Spline, EditingKeepsTheLengthsTrue) {
    spline->AddCurve(1);
    EXPECT_NEAR(spline->totalLength, 5.4F, 0.01F);
    EXPECT_EQ(spline->modes.size(), 4);
    spline->Reverse();
    // Counted from the new start, 3.4 of 5.4 units leaves 2 to the old start, hence x = 12.
    EXPECT_THAT(spline->GetPointAtDistance(3.4F), IsAt(Vector3(12, 0, 0), tolerance));
    spline->RemoveCurve(2);
    EXPECT_NEAR(spline->totalLength, 2.4F, 0.01F);
    EXPECT_EQ(spline->modes.size(), 3);
}

}  // namespace
}  // namespace QuarnPlugins::Spline
