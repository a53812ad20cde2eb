/*
 * Tests the 3D and 2D shape groups side by side, on overlap queries, drawn outlines and authoring
 * from JSON. Small specks with a collider in both physics worlds measure how far a shape reaches,
 * and recorded debug lines show where it is drawn. One fixture parent with an offset, a turn and a
 * scale places the shapes, which brings out the parts of its transform that reach them.
 */
#include "lib/shapes/shape_group.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics3d/collider.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/instantiate.h"
#include "lib/shapes/shape2d_group.h"
#include "support/engine_test.h"

namespace QuarnLib::Shapes {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct Sensor : Behaviour {
    ShapeGroup spatial;
    Shape2DGroup flat;

    ENGINE_DESCRIBE(Sensor, (Behaviour), spatial, flat)
};

class ShapeGroups : public Testing::EngineTest {
protected:
    /// A speck in both physics worlds.
    Ref<SceneObject> Speck(const Vector2& position) {
        const auto speck = engine.Spawn(
            R"({"SphereCollider": {"radius": 0.01}, "CircleCollider2D": {"radius": 0.01}})");
        speck->GetTransform()->SetPosition({position, 0});
        return speck;
    }

    /// Turned a quarter and doubled, so that a shape at local (1, 0) lies at (10, 2).
    Ref<Transform> parent =
        engine.Spawn(R"({"position": [10, 0], "rotation": 90, "scale": 2})")->GetTransform();
};

TEST_F(ShapeGroups, EachKindIsPlacedByItsParentButNotSized) {
    struct Case {
        int kind;
        Vector2 fromCenter;
        int spatialHits;
        int flatHits;
    };
    // With the shape's own eighth of a turn, its y axis runs along the diagonal.
    const Vector2 along = Normalized(Vector2(1, 1));
    // The parent's 90 degrees and the shape's 45 add up to 135, which takes the y axis from (0, 1)
    // to about (-0.71, -0.71), on the line through along.
    const Vector2 across(along.x, -along.y);
    // A box 4 long reaches 2 from its centre, so 1.9 hits and 2.1 misses; if the parent's scale of
    // 2 counted, it would reach 4. Across, half of 1 is 0.5, so 0.6 misses.
    const Case cases[] = {{0, along * 1.9F, 1, 1},  {0, along * 2.1F, 0, 0},
                          {0, across * 0.6F, 0, 0}, {1, across * 0.9F, 1, 1},
                          {1, along * 1.1F, 0, 0},  {2, along * 1.9F, 1, 1},
                          {2, along * 4.9F, 1, 0},  {2, along * 5.1F, 0, 0},
                          {2, across * 0.9F, 1, 0}, {2, across * 1.1F, 0, 0}};
    for (const auto& [kind, fromCenter, spatialHits, flatHits] : cases) {
        SCOPED_TRACE(testing::Message() << kind << " at " << fromCenter.x << ", " << fromCenter.y);
        const auto speck = Speck(Vector2(10, 2) + fromCenter);
        ShapeGroup spatial;
        spatial.shapes = {
            {{1, 0, 0}, {1, 4, 1}, Euler(0, 0, 45), parent, ShapeGroup::ShapeType(kind)}};
        Shape2DGroup flat;
        flat.shapes = {{{1, 0}, {1, 4}, Euler(0, 0, 45), parent, Shape2DGroup::ShapeType(kind)}};

        std::array<Ref<Collider>, 2> spatialBuffer;
        std::array<Ref<Collider2D>, 2> flatBuffer;
        EXPECT_EQ(spatial.Overlap(spatialBuffer, LayerMask::All()), spatialHits);
        EXPECT_EQ(flat.Overlap(flatBuffer, LayerMask::All()), flatHits);
        EXPECT_EQ(spatial.Overlap(spatialBuffer, LayerMask::Of(1)), 0);
        EXPECT_EQ(flat.Overlap(flatBuffer, LayerMask::Of(1)), 0);
        // Has to go at once, or this speck could still be found by the next case's overlap.
        DestroyImmediate(speck);
    }
}

TEST_F(ShapeGroups, HitsComeLastFirstAndAsManyAsFit) {
    const auto a = Speck({10, 0})->GetBehaviour<Collider>();
    const auto b = Speck({10, 2})->GetBehaviour<Collider>();
    const auto c = Speck({10, 4})->GetBehaviour<Collider>();
    ShapeGroup group;
    // Local x of 0, 1, 2, 1 becomes world height 0, 2, 4, 2, so the shapes hit a, b, c and b
    // again. A collider hit by two shapes is listed twice.
    for (const int x : {0, 1, 2, 1})
        group.shapes.push_back({.localPos = {x, 0, 0}, .parent = parent});

    std::array<Ref<Collider>, 4> buffer;
    EXPECT_EQ(group.Overlap(buffer, LayerMask::All()), 4);
    EXPECT_THAT(buffer, ElementsAre(b, c, b, a));
    EXPECT_EQ(group.Overlap(std::span(buffer).first(2), LayerMask::All()), 2);
    // The first two hits, a and b, are kept and turned round. The two slots beyond the span still
    // hold b and a from the call before.
    EXPECT_THAT(buffer, ElementsAre(b, a, b, a));

    EXPECT_EQ(ShapeGroup().Overlap(buffer, LayerMask::All()), 0);
    // With no hits, the slots passed in are emptied instead of keeping old results.
    EXPECT_THAT(buffer, testing::Each(Ref<Collider>()));
}

TEST_F(ShapeGroups, OutlinesLieInTheShapesFrameAndLeaveTheMatrixAlone) {
    // A matrix other than the identity shows whether drawing puts it back, and whether it leaks
    // into the outline, which would then be moved and tripled in size.
    const Matrix4 before = PoseMatrix({5, 5, 5}, {}, Vector3(3));
    Gizmos::SetMatrix(before);
    const auto expectOutline = [&](const auto& group, const Vector2& size) {
        DebugLines::Clear();
        group.DrawGizmos(Colors::red);
        Bounds drawn{{10, 2, 0}, {}};
        for (const DebugLine& line : DebugLines::All()) {
            drawn.Encapsulate(line.start);
            drawn.Encapsulate(line.end);
            EXPECT_EQ(line.color, Colors::red);
        }
        EXPECT_LT(Distance(drawn.center, Vector3(10, 2, 0)), 0.05F);
        EXPECT_LT(Distance(Vector2(drawn.size), size), 0.05F);
        EXPECT_EQ(Gizmos::Matrix(), before);
    };

    const Vector2 sizes[] = {{4, 1}, {2, 2}, {4, 2}};
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        ShapeGroup spatial;
        // The first shape keeps its defaults and has no parent; anything it drew outside the
        // expected extent would fail the size check.
        spatial.shapes = {{}, {{1, 0, 0}, {1, 4, 1}, {}, parent, ShapeGroup::ShapeType(kind)}};
        expectOutline(spatial, sizes[kind]);
        Shape2DGroup flat;
        flat.shapes = {{}, {{1, 0}, {1, 4}, {}, parent, Shape2DGroup::ShapeType(kind)}};
        expectOutline(flat, sizes[kind]);
    }
}

TEST_F(ShapeGroups, AFlatOutlineLiesAtZeroDepthWhereverItsParentIs) {
    parent->SetPosition({10, 0, 3});
    for (const auto kind : {Shape2DGroup::ShapeType::Box2D, Shape2DGroup::ShapeType::Capsule2D}) {
        Shape2DGroup flat;
        flat.shapes = {{{1, 0}, {1, 4}, {}, parent, kind}};
        DebugLines::Clear();
        flat.DrawGizmos(Colors::red);
        // Without any lines the loop below would check nothing and pass.
        ASSERT_FALSE(DebugLines::All().empty());
        for (const DebugLine& line : DebugLines::All()) {
            EXPECT_NEAR(line.start.z, 0, 1e-5);
            EXPECT_NEAR(line.end.z, 0, 1e-5);
        }
    }
}

TEST_F(ShapeGroups, AreAuthoredAndClonedWithTheirObject) {
    engine.Register<Sensor>();
    const auto clone = Instantiate(engine.Spawn(R"({"Sensor": {
        "spatial": {"shapes": [{"type": "Capsule", "parent": "."}]},
        "flat": {"shapes": [{"type": "Circle2D", "parent": "."}]}}})"));
    const auto sensor = clone->GetBehaviour<Sensor>();
    EXPECT_EQ(sensor->spatial.shapes.at(0).type, ShapeGroup::ShapeType::Capsule);
    // The dot stands for the object itself, so the clone's shape must point at the clone's
    // transform and not at the original's.
    EXPECT_EQ(sensor->flat.shapes.at(0).parent, clone->GetTransform());
}

}  // namespace
}  // namespace QuarnLib::Shapes
