/*
 * Exercises the helpers that extend scene objects, transforms, line renderers, cameras and lists.
 * The tests under the Extensions fixture, an alias of EngineTest, create real scene objects and
 * check what the helpers leave behind in them. The list test works on a plain vector and therefore
 * uses no fixture. Within a test the steps build on each other: poses, line positions and list
 * contents left by one call are the input of the next.
 */
#include "lib/extensions/camera_extensions.h"
#include "lib/extensions/canvas_extensions.h"
#include "lib/extensions/color_extensions.h"
#include "lib/extensions/line_renderer_extensions.h"
#include "lib/extensions/list_extensions.h"
#include "lib/extensions/vector_extensions.h"
#include "support/engine_test.h"
#include "support/points.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace QuarnLib::CameraExtensions;
using namespace QuarnLib::GameObjectExtensions;
using namespace QuarnLib::LineRendererExtensions;
using namespace QuarnLib::ListExtensions;
using namespace QuarnLib::TransformExtensions;
using testing::ElementsAre;

using Extensions = EngineTest;

TEST_F(Extensions, WalkAndSearchAHierarchyInOrder) {
    const auto root = SceneObject::Create("twin")->GetTransform();
    const auto first = QrnEmptyChild(*root, "first");
    const auto second = QrnEmptyChild(*root, "twin");
    const auto below = QrnEmptyChild(*first, "twin");
    // Depth-first finishes the branch under first before reaching second, while breadth-first
    // takes both children before the grandchild.
    EXPECT_THAT(QrnGetAllChildDepthFirst(*root), ElementsAre(root, first, below, second));
    EXPECT_THAT(QrnGetAllChildBreadthFirst(*root), ElementsAre(root, first, second, below));
    // Three transforms are called "twin". The search skips the root it starts from and then goes
    // depth-first, so the grandchild wins over the nearer second child.
    EXPECT_EQ(QrnGetChildByName(*root, "twin"), below);

    const auto add = [](Ref<Transform> to) {
        return QrnAddComponentOnce<LineRenderer>(*to->GetSceneObject());
    };
    // The root gets a renderer too, so that the child-only query below has something to leave out.
    // The expected list names second before below, which pins breadth-first order.
    add(root);
    const std::vector expected{add(second), add(below)};
    EXPECT_EQ(add(second), expected[0]);
    EXPECT_EQ(QrnGetComponentsInChildOnly<LineRenderer>(*root), expected);
    QrnRemoveComponentsImmediate<LineRenderer>(*second->GetSceneObject());
    // Removal is immediate: the reference kept in the vector already tests false on the next line.
    EXPECT_FALSE(expected[0]);

    QrnDestroyChildrenImmediate(*root);
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(Extensions, ChangeAPoseByAxisAndByStep) {
    const auto parent = SceneObject::Create()->GetTransform();
    parent->SetPosition({1, 2, 3});
    Transform& child = *QrnEmptyChild(*parent, "child");
    QrnSetXZ(child, 5, 6);
    // The local height 1 is added to the parent's 2, giving the world height 3, whereas x and z
    // were set in world space.
    QrnSetLocalY(child, 1);
    EXPECT_THAT(child.Position(), IsAt(5, 3, 6));
    // A negative step moves away from the target: z goes from 6 to 4 although the target is at 7.
    QrnMoveTowards(child, {5, 3, 7}, -2);
    EXPECT_THAT(child.Position(), IsAt(5, 3, 4));
    QrnRotateTowards(child, Euler(0, 0, 90), 30);
    EXPECT_NEAR(child.EulerAngles().z, 30, 1e-3F);
}

TEST_F(Extensions, LayALineAlongAPathOrACurve) {
    LineRenderer& line = *SceneObject::Create()->AddBehaviour<LineRenderer>();
    // Steps restart at each corner, which is itself kept: distances 0, 0.4, 0.8 and 1 on the first
    // segment, then 0.4, 0.8 and 1 on the second, make seven points. Index 4 is thus 0.4 past the
    // corner.
    QrnSetPositionsFromPath(line, std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.4F);
    ASSERT_EQ(line.PositionCount(), 7);
    EXPECT_THAT(line.GetPosition(4), IsAt(1, 0.4F, 0));

    const std::vector<Vector3> curve{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    // Here the step is in the curve's parameter, not in length: 0, 0.5 and 1 give three points on
    // a curve 3 units long.
    QrnSetPositionsFromBezier(line, curve, 0.5F);
    ASSERT_EQ(line.PositionCount(), 3);
    EXPECT_THAT(line.GetPosition(1), IsAt(1.5F, 0, 0));
    // Four positions are offered, yet the count stays at 3, so this helper does not resize the
    // line.
    QrnSetPositions(line, curve);
    EXPECT_EQ(line.PositionCount(), 3);
}

TEST_F(Extensions, RefuseAStepLengthOfZeroOrLess) {
    LineRenderer& line = *SceneObject::Create()->AddBehaviour<LineRenderer>();
    const std::vector<Vector3> curve{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const int before = line.PositionCount();
    // NaN compares false with everything, so a plain test for "zero or less" would let it through.
    // The unchanged count afterwards shows that refusal comes before the line is touched.
    for (const float stepLength : {0.0F, -0.5F, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(QrnSetPositionsFromPath(line, curve, stepLength), std::invalid_argument);
        EXPECT_THROW(QrnSetPositionsFromBezier(line, curve, stepLength), std::invalid_argument);
    }
    EXPECT_EQ(line.PositionCount(), before);
}

TEST_F(Extensions, ACamerasBorderIsOutsideItsView) {
    const Camera& camera =
        *engine.Spawn(R"({"Camera": {"orthographic": true, "orthographicSize": 8}})")
             ->GetBehaviour<Camera>();
    // The orthographic size is half the view's height, so 8 gives 16. The border itself, at y = 8,
    // counts as outside, and depth plays no part in the answer.
    EXPECT_THAT(QrnSize(camera), IsAt(9, 16));
    EXPECT_TRUE(QrnContainsPoint(camera, {0, 7.9F, -5}));
    EXPECT_FALSE(QrnContainsPoint(camera, {0, 8, 5}));
    EXPECT_THAT(QrnScreenToWorldPoint(camera, {540, 480}, -2), IsAt(4.5F, 0, -2));
}

TEST(ListExtensions, IndexFromEitherEnd) {
    std::vector list{1, 2, 3};
    // The callback's results are written back, so the list becomes 10, 20, 30.
    QrnForeach(list, [](int n) { return n * 10; });
    EXPECT_EQ(QrnGetClamped(list, -5), 10);
    EXPECT_EQ(QrnGetClamped(list, 6), 30);
    QrnRemoveLast(list);
    EXPECT_EQ(QrnLast(list), 20);
    // Counting from the end starts at 0, so with two elements left the index 2 is already out of
    // range.
    EXPECT_THROW(QrnFromEnd(list, 2), std::out_of_range);
}

}  // namespace
