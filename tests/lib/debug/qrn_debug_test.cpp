/*
 * Checks debug drawing through the lines and log texts it leaves behind. A test calls one drawing
 * function and then inspects the engine's recorded lines for number, position and direction. Line
 * order matters in several tests, because they pick out single lines by index.
 */
#include "lib/debug/qrn_debug.h"

#include "engine/physics3d/collider.h"
#include "engine/render/debug_lines.h"
#include "lib/debug/quarn_debug_helper.h"
#include "support/engine_test.h"
#include "support/points.h"

namespace {

using namespace Engine;
using namespace Testing;
namespace QrnDebug = QuarnLib::DebugUtils::QrnDebug;
namespace BoxDebug = QrnDebug::BoxDebug;

class DebugDrawing : public EngineTest {
protected:
    // A reference and not a copy, so it shows lines drawn or expired later in the test.
    const std::vector<DebugLine>& lines = DebugLines::All();
};

TEST_F(DebugDrawing, LogsJoinedArgumentsAndLayerNames) {
    Layers::SetName(5, "Five");
    QrnDebug::Log("a", true, Vector2(1, 2.5F));
    QrnDebug::Log();
    QrnDebug::LogLayerMask(LayerMask::Of(5) | LayerMask::Of(0));
    // Names come in order of layer number, not in the order the mask was put together, and each is
    // followed by a comma and a space.
    EXPECT_THAT(engine.Log().Texts(LogLevel::Info),
                testing::ElementsAre("a, true, (1, 2.5)", "", "Default, Five, "));
}

TEST_F(DebugDrawing, ARectangleIsAClosedLoopOnTheFloor) {
    QrnDebug::DrawRect({}, {2, 1}, {}, Colors::red, 0);
    const Vector3 corners[] = {{-1, 0, 0.5F}, {1, 0, 0.5F}, {1, 0, -0.5F}, {-1, 0, -0.5F}};
    ASSERT_EQ(lines.size(), 4U);
    for (int i = 0; i < 4; ++i) {
        EXPECT_THAT(lines[i].start, IsAt(corners[i]));
        // The modulo leads the fourth line back to the first corner.
        EXPECT_THAT(lines[i].end, IsAt(corners[(i + 1) % 4]));
    }
}

TEST_F(DebugDrawing, APlanesPatchLiesInItAndOnlyTheNormalLeavesIt) {
    const Plane slope(Vector3(1, 1, 0), Vector3(2, 0, 0));
    QrnDebug::DrawPlane(slope, 3, {9, 1, 4}, {2, 2}, Colors::red, 0);
    ASSERT_EQ(lines.size(), 9U);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(slope.SignedDistance(lines[i].start), 0, 1e-4F) << i;
        EXPECT_NEAR(slope.SignedDistance(lines[i].end), i == 4 ? 3 : 0, 1e-4F) << i;
    }
}

TEST_F(DebugDrawing, ACurveRunsFromEndToEnd) {
    QrnDebug::DrawBezier({1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, Colors::red, 5, 0);
    ASSERT_EQ(lines.size(), 5U);
    // The first line already ends on the curve's start, so the line ends run from one end point to
    // the other.
    EXPECT_THAT(lines.front().end, IsAt(1, 0, 0));
    EXPECT_THAT(lines.back().end, IsAt(2, 0, 0));

    // With a single line, a fraction of i / (n - 1) would be 0 / 0; the line has to end on the
    // start point.
    QrnDebug::DrawBezier({1, 0, 0}, {}, {}, {}, Colors::red, 1, 0);
    EXPECT_THAT(lines.back().end, IsAt(1, 0, 0));
}

TEST_F(DebugDrawing, ACylinderHasThreeLinesToAStep) {
    // Zero steps draw nothing, so the 12 lines all come from the second call.
    QrnDebug::DrawCylinder({}, Axis::up, 2, 3, Colors::red, 0, 0);
    QrnDebug::DrawCylinder({}, Axis::up, 2, 3, Colors::red, 0, 4);
    ASSERT_EQ(lines.size(), 12U);
    // Four steps are quarter turns, whose chord at radius 3 is 3√2 = √18. Every third line runs
    // along the height of 2.
    EXPECT_NEAR(Distance(lines[0].start, lines[0].end), std::sqrt(18.0F), 1e-4F);
    EXPECT_THAT(lines[2].start - lines[2].end, IsAt(0, 2, 0));
}

TEST_F(DebugDrawing, ACapsuleFollowsItsCollidersAxis) {
    const auto object = engine.Spawn(R"({"CapsuleCollider": {"direction": "Z"}})");
    QrnDebug::DrawCapsule(*object->GetBehaviour<CapsuleCollider>(), Colors::red, 0);
    ASSERT_EQ(lines.size(), 4U);
    for (const DebugLine& line : lines) EXPECT_THAT(line.start - line.end, IsAt(0, 0, 1));
}

TEST_F(DebugDrawing, ABoxKnowsItsCornersAndOnlyItsTracksLast) {
    const BoxDebug::Box box({}, {1, 2, 3});
    // The sizes are half extents, and front is the side with the lower z.
    EXPECT_THAT(box.FrontTopLeft(), IsAt(-1, 2, -3));
    EXPECT_THAT(box.BackTopLeft(), IsAt(-1, 2, 3));
    EXPECT_THAT(box.Forward(), IsAt(0, 0, 1));

    BoxDebug::DrawBoxCast({}, {1, 2, 3}, {2, 0, 0}, {}, 4, Colors::red, 5);
    // Two boxes of 12 edges plus 8 corner tracks make 32.
    EXPECT_EQ(lines.size(), 32U);
    engine.Step(2);
    ASSERT_EQ(lines.size(), 8U);
    // The direction has length 2 but the tracks are 4 long, so it is normalised before the
    // distance is applied.
    for (const DebugLine& line : lines) EXPECT_THAT(line.end - line.start, IsAt(4, 0, 0));
}

TEST_F(DebugDrawing, TheHelpersTextsAreFoundAndRemovedByValue) {
    using TextInfo = QrnDebug::QuarnDebugHelper::TextInfo;
    Quarn::Ecs::DynamicArray<TextInfo>& texts = QrnDebug::QuarnDebugHelper::Helper()->textInfos;
    const TextInfo score{"score", 12, {1, 2, 0}, Colors::red};
    texts.Add({"title", 12, {1, 2, 0}, Colors::red});
    texts.Add(score);
    // Each differs from the score in one field: size, position or colour.
    const TextInfo others[] = {{"score", 13, {1, 2, 0}, Colors::red},
                               {"score", 12, {1, 2, 1}, Colors::red},
                               {"score", 12, {1, 2, 0}, Colors::blue}};
    for (const TextInfo& other : others) EXPECT_FALSE(texts.Contains(other));
    EXPECT_EQ(texts.IndexOf(score), 1);
    // Removing through a copy shows that equality of values decides, not identity.
    EXPECT_TRUE(texts.Remove(TextInfo(score)));
    EXPECT_FALSE(texts.Contains(score));
    EXPECT_EQ(texts.Count(), 1);
}

}  // namespace
