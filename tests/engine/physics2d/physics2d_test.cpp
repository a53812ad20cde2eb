/*
 * Drives the 2D physics with objects spawned from JSON and compares overlap queries, collisions
 * and resting places with numbers worked out by hand. The cup's hollow tells a true concave shape
 * from its hull or bounds, and the drop falls into it. Queries write their hits into the fixture's
 * one array and return the count. Churn extends the fixture to disturb many bodies in every frame,
 * for the checks on allocation and repeatability.
 */
#include "engine/physics2d/physics2d.h"

#include <array>

#include "support/allocations.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;

constexpr float step = 0.02F;

/// A cup from (0, 0) to (3, 3), open at the top between x = 1 and x = 2.
constexpr const char* cup = R"({"PolygonCollider2D": {"points":
    [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]]}})";
constexpr const char* drop = R"({"Rigidbody2D": {"freezeRotation": true},
    "CircleCollider2D": {"radius": 0.2, "friction": 0}})";

class Physics2DTest : public Testing::EngineTest {
protected:
    Ref<SceneObject> Spawn(const char* json, const Vector3& position) {
        const Ref<SceneObject> object = engine.Spawn(json);
        object->GetTransform()->SetPosition(position);
        return object;
    }

    // Shared by all queries of a test, so an entry may be read only after checking the count that
    // the latest query returned.
    std::array<Ref<Collider2D>, 8> found;
};

TEST_F(Physics2DTest, AConcavePolygonIsOneColliderWithAHollow) {
    const auto shape = engine.Spawn(cup);
    EXPECT_EQ(Physics2D::OverlapCircle({1.5F, 1.5F}, 5, found), 1);
    // The walls are 0.5 from the middle of the hollow, so 0.49 touches neither, while a convex
    // hull of the points would be hit.
    EXPECT_EQ(Physics2D::OverlapCircle({1.5F, 2}, 0.49F, found), 0);

    // Mirroring moves the hollow to x = -2 to -1. The drop rests there at the floor's height of 1
    // plus its radius of 0.2, and its z must come through the simulation unchanged.
    shape->GetTransform()->SetLocalScale({-1, 1, 1});
    const auto ball = Spawn(drop, {-1.5F, 5, 7});
    engine.Run(Testing::Seconds(2));
    EXPECT_NEAR(ball->GetTransform()->Position().y, 1.2F, 0.02F);
    EXPECT_EQ(ball->GetTransform()->Position().z, 7);
}

TEST_F(Physics2DTest, QueriesTestShapesAndNotTheirBounds) {
    engine.Spawn(
        R"({"CircleCollider2D": {"radius": 0.25, "offset": [1, 1], "isTrigger": true}, "scale": [2, -2]})");
    const Vector2 at(2, -2);  // with a radius of 0.5
    const auto box = [&](Vector2 from, Vector2 size, float angle) {
        return Physics2D::OverlapBox(at + from, size, angle, found);
    };
    const auto capsule = [&](Vector2 from, Vector2 size, CapsuleDirection2D direction,
                             float angle) {
        return Physics2D::OverlapCapsule(at + from, size, direction, angle, found);
    };
    using enum CapsuleDirection2D;
    // The centres are sqrt(2) = 1.414 apart, which leaves a gap of 0.914 to the circle.
    EXPECT_EQ(Physics2D::OverlapCircle(at + 1.0F, 0.91F, found), 0);
    EXPECT_EQ(Physics2D::OverlapCircle(at + 1.0F, 0.92F, found), 1);
    // The near corner is 1 - 0.645 = 0.355 away on both axes, 0.502 in all and just outside the
    // radius; a size of 1.30 brings it to 0.495.
    EXPECT_EQ(box({1, 1}, {1.29F, 1.29F}, 0), 0);
    EXPECT_EQ(box({1, 1}, {1.30F, 1.30F}, 0), 1);
    // At 45 degrees the long side points at the circle and ends 0.414 from its centre; at -45 it
    // lies across and stays 1.36 away.
    EXPECT_EQ(box({1, 1}, {2, 0.1F}, 45), 1);
    EXPECT_EQ(box({1, 1}, {2, 0.1F}, -45), 0);
    EXPECT_EQ(box({0, 0}, {0, 0}, 0), 1);
    EXPECT_EQ(capsule({0, 2}, {1, 3.02F}, Vertical, 0), 1);
    EXPECT_EQ(capsule({0, 2}, {1, 2.98F}, Vertical, 0), 0);
    // Only the round end makes this a miss: its centre is 1.13 away, more than the two radii of
    // 0.5 together, while the corner (0.3, 0.3) of its bounds lies inside the circle.
    EXPECT_EQ(capsule({0.8F, 2}, {1, 3.4F}, Vertical, 0), 0);
    EXPECT_EQ(capsule({0, 2}, {3.02F, 1}, Horizontal, 0), 0);
    EXPECT_EQ(capsule({0, 2}, {3.02F, 1}, Horizontal, 90), 1);
}

TEST_F(Physics2DTest, AColliderFindsWhatItOverlapsButNotItself) {
    const auto held = engine.Spawn(cup)->GetBehaviour<Collider2D>();
    // A gap of 0.005 must not count as an overlap, nor must the box in the hollow, 0.05 clear of
    // either wall.
    const auto other = Spawn(cup, {3.005F, 0, 0});
    Spawn(R"({"BoxCollider2D": {"size": 0.9}})", {1.5F, 2, 0});
    EXPECT_EQ(Physics2D::OverlapCollider(*held, found), 0);

    other->GetTransform()->SetPosition({2.5F, 0, 0});
    ASSERT_EQ(Physics2D::OverlapCollider(*held, found), 1);
    EXPECT_EQ(found[0]->GetSceneObject(), other);
    EXPECT_EQ(Physics2D::OverlapCollider(*held, found, LayerMask::Of(1)), 0);

    held->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapCollider(*held, found), 0);
}

TEST_F(Physics2DTest, AnEdgeStopsAFastDropFromBothSides) {
    // The repeated point makes a segment of no length, which must do no harm.
    engine.Spawn(R"({"EdgeCollider2D": {"points": [[0, -50], [0, 0], [0, 0], [0, 50]]}})");
    for (const float side : {-1.0F, 1.0F}) {
        const auto body = Spawn(drop, {side, 0, 0})->GetBehaviour<Rigidbody2D>();
        // In a step of 0.02 this covers 0.8, twice the drop's width, so testing only where each
        // step ends could miss the edge.
        body->SetVelocity({-40 * side, 0});
        engine.Step(20);
        EXPECT_GT(body->Position().x * side, 0);
    }
}

TEST_F(Physics2DTest, AColliderThatMeetsNothingIsStillFoundAndCanBeSolidAgain) {
    constexpr int ghosts = 20;
    for (int layer = 0; layer < Layers::count; ++layer) Layers::SetMeet(ghosts, layer, false);
    const auto holder = Spawn(cup, {});
    engine.Step();
    holder->SetLayer(ghosts);
    // Probes the middle of the left wall of a cup at x; for x + 1 the same probe falls into the
    // hollow. No step runs between a move and its query, so a stale position would show.
    const auto wallAt = [&](float x) {
        return Physics2D::OverlapCircle({x + 0.5F, 2}, 0.1F, found, LayerMask::Of(ghosts)) == 1;
    };
    for (const float x : {0.0F, 0.5F, 1.0F, 20.0F}) {
        holder->GetTransform()->SetPosition({x, 0, 0});
        EXPECT_TRUE(wallAt(x)) << x;
        EXPECT_FALSE(wallAt(x + 1)) << x;
    }

    holder->SetLayer(0);
    EXPECT_FALSE(wallAt(20));
    const auto body = Spawn(drop, {21.5F, 2, 0})->GetBehaviour<Rigidbody2D>();
    engine.Step(60);
    EXPECT_NEAR(body->Position().y, 1.2F, 0.05F);
}

TEST_F(Physics2DTest, ABodyTipsAboutTheCentreOfItsShapes) {
    engine.Spawn(R"({"BoxCollider2D": {}, "position": [0, -1]})");
    // The offset puts the box over the floor while the body's origin lies 3 to the left, so a
    // centre of mass at the origin would tip it at once. The later move by 0.7 takes the box's own
    // centre past the floor's edge.
    const auto balanced =
        Spawn(R"({"Rigidbody2D": {}, "BoxCollider2D": {"offset": [3, 0]}})", {-3, 0, 0});
    engine.Run(Testing::Seconds(1));
    EXPECT_NEAR(balanced->GetTransform()->Right().y, 0, 0.01F);
    balanced->GetTransform()->SetPosition({-2.3F, 0, 0});
    engine.Run(Testing::Seconds(0.5F));
    EXPECT_LT(balanced->GetTransform()->Right().y, -0.1F);
}

TEST_F(Physics2DTest, DegenerateContentIsRefusedByName) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"PolygonCollider2D": {"points": [[0, 0], [1, 1], [2, 2]]}})", "no area"},
        {R"({"PolygonCollider2D": {"points": [[0, 0], [3, 2], [3, 0], [0, 1]]}})", "crosses"},
        {R"({"EdgeCollider2D": {"points": [[0, 0]]}})", "two points"},
        {R"({"BoxCollider2D": {"size": [1, -1]}})", "size is negative"},
        {R"({"CircleCollider2D": {"friction": -1}})", "friction is negative"},
        {R"({"Rigidbody2D": {"mass": 0}})", "mass must be positive"}};
    for (const auto& refusal : cases) {
        EXPECT_THAT([&] { engine.Spawn(refusal.first); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(refusal.second)));
    }
}

TEST_F(Physics2DTest, ShrinkingThroughEverySizeNeverUpsetsTheSolver) {
    const auto shape = engine.Spawn(cup);
    shape->AddBehaviour<CircleCollider2D>()->SetOffset({500, 0});
    shape->AddBehaviour<Rigidbody2D>();
    Spawn(cup, {0, -3, 0});
    // Halving from 1 gives 40 scales down to about 1.8e-12, each tried on the whole shape and on
    // its height alone. Areas shrink with the square, so a division by one could yield a position
    // that is not finite.
    for (float scale = 1; scale > 1e-12F; scale /= 2) {
        for (const Vector3& scales : {Vector3(scale), Vector3(1, scale, 1)}) {
            shape->GetTransform()->SetLocalScale(scales);
            Physics2D::Simulate(step);
        }
    }
    EXPECT_TRUE(IsFinite(shape->GetTransform()->Position()));
}

/// Drops that are carried along, dropped, resized and pooled in turn, as water is.
class Churn : public Physics2DTest {
protected:
    void Fill() {
        Spawn(cup, {0, -4, 0});
        drops.clear();
        for (int i = 0; i < 40; ++i) drops.push_back(Spawn(drop, {0.1F * i, 0, 0}));
    }

    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Neighbours are one phase apart, so the 40 drops show all 30 phases in every frame.
            for (int i = 0; i < std::ssize(drops); ++i) Disturb(*drops[i], i, (frame + i) % 30);
            Physics2D::OverlapBox({1, 0}, {1, 1}, 0, found);
            Physics2D::Simulate(step);
        }
    }

    // Phases 0 to 9 carry the drop as a static body on layer 1, 10 to 28 let it fall, and 29
    // switches it off until phase 0 wakes it. The radius grows from 0.1 to 0.245 on the way.
    static void Disturb(SceneObject& object, int index, int phase) {
        const bool carried = phase < 10;
        object.SetActive(phase != 29);
        object.SetLayer(carried ? 1 : 0);
        object.GetBehaviour<Rigidbody2D>()->SetBodyType(carried ? BodyType::Static
                                                                : BodyType::Dynamic);
        object.GetBehaviour<CircleCollider2D>()->SetRadius(0.1F + 0.005F * phase);
        if (carried) object.GetTransform()->SetPosition({0.1F * index, -0.05F * phase, 0});
    }

    std::vector<Vector3> Positions() const {
        std::vector<Vector3> positions;
        for (const auto object : drops) positions.push_back(object->GetTransform()->Position());
        return positions;
    }

    std::vector<Ref<SceneObject>> drops;
};

TEST_F(Churn, AllocatesNothing) {
    Fill();
    // Four full cycles let the buffers grow to their final size. As 120 is a multiple of 30, the
    // measured run takes up the phases where this one stops.
    Run(120);
    EXPECT_EQ(Testing::AllocationsDuring([&] { Run(60); }), 0);
}

TEST_F(Churn, GivesTheSameResultInEveryRun) {
    Fill();
    Run(100);
    // Copies of the positions, which outlast the objects that the restart removes; they are
    // compared exactly, without a tolerance.
    const auto first = Positions();
    engine.Restart();
    Fill();
    Run(100);
    EXPECT_EQ(Positions(), first);
}

}  // namespace
}  // namespace Engine
