/*
 * Runs a complete level from content files, with physics, input, pooling and tweens working
 * together. Yard loads the scene and two templates; the tests then step the engine frame by frame
 * and look at entities and scene objects side by side. Several of them rely on event components
 * and tags living for one frame, so they must read these before stepping again. The last two
 * measure the cost of a running frame and what remains after a level is unloaded.
 */
#include "engine/content/content.h"
#include "engine/content/scene_loading.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "scene/input/input_listener_comp.h"
#include "scene/level_test.h"
#include "scene/physics/rigidbody_comp.h"
#include "scene/physics/trigger_comp.h"
#include "scene/tween/tween_extensions.h"
#include "scene/ui/button_comp.h"
#include "support/allocations.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::QuarnEcsIntegration;
using namespace PhysicsIntegration;

/// A ball above a basin, and a button in the middle of the screen.
class Yard : public LevelTest {
protected:
    Yard() { Engine::Scenes::Load("yard/yard.json"); }

    Entity NewBall(const Vector3& position) {
        return GameObjectEntity::CreateEntityPooled(GetWorld(), ball, position, {});
    }

    /// In how many of the next frames the condition holds.
    int FramesWith(const std::function<bool()>& condition, int frames) {
        // Steps before it asks, so a condition that holds right now is not counted unless it lasts
        // into the next frame.
        int count = 0;
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            if (condition()) ++count;
        }
        return count;
    }

    // Members are initialised after the LevelTest base and before the constructor's body, so the
    // templates load with the engine up and ahead of the scene.
    const ObjectTemplate ball = Engine::Content::LoadTemplate("yard/ball.json");
    const ObjectTemplate signpost = Engine::Content::LoadTemplate("yard/signpost.json");
    // The centre of the 540 x 960 screen.
    const Vector2 bell{270, 480};
};

TEST_F(Yard, BoundObjectsBecomeEntitiesWithWhatIsAuthored) {
    EXPECT_EQ(GetWorld().GetNumberOfEntities(), 3);
    EXPECT_EQ(GetComponentNames(EntityOf("Ball")), "Rigidbody2DComp,TransformComp");
    EXPECT_EQ(GetComponentAndTagNames(EntityOf("Bell")),
              "ButtonComp,InputListenerComp,TransformComp-HasNoTag");
    // The component refers to the body of the scene object itself, not to a separate one.
    EXPECT_EQ(EntityOf("Ball").GetComponent<Rigidbody2DComp>().rigidbody->GetTransform(),
              TransformOf("Ball"));
}

TEST_F(Yard, AFallThroughATriggerGivesEachEventForOneFrame) {
    const Entity basin = EntityOf("Basin");
    const auto entered = [&] { return basin.HasComponent<TriggerEnteredEventComp2D>(); };
    // Stops in the very frame that brings the event, so its colliders can still be read. The next
    // step removes the component.
    ASSERT_TRUE(engine.RunUntil(entered));
    const auto& colliders = *basin.GetComponent<TriggerEnteredEventComp2D>().colliders;
    ASSERT_EQ(colliders.size(), 1U);
    EXPECT_EQ(colliders[0]->GetTransform(), TransformOf("Ball"));

    EXPECT_EQ(FramesWith(entered, 3), 0);
    // Sixty frames are one second; within it the ball must leave exactly once.
    EXPECT_EQ(FramesWith([&] { return basin.HasComponent<TriggerExitEventComp2D>(); }, 60), 1);
}

TEST_F(Yard, NothingFallsInAStateWithoutPhysics) {
    Controller().GetManager().ChangeState(TestController::Paused);
    // The reference position is taken one frame after the change, so nothing is claimed about the
    // frame in which the state switches.
    engine.Step();
    const Vector3 before = TransformOf("Ball")->Position();
    engine.Step(30);
    EXPECT_EQ(TransformOf("Ball")->Position(), before);
}

TEST_F(Yard, AButtonPressBecomesATagForOneFrame) {
    const Entity button = EntityOf("Bell");
    const auto clicked = [&] { return button.HasTag<UI::ButtonClickedTag>(); };
    engine.Press(bell);
    // A copy, so both checks see the input of the frame with the press. The finger is on the
    // button, hence the variants that exclude UI stay false.
    const Input::InputData input = button.GetComponent<Input::InputListenerComp>().input;
    EXPECT_TRUE(input.isFingerDownThisFrame && input.isOnUI);
    EXPECT_FALSE(input.isFingerDownNoUI || input.isFingerDownThisFrameNoUI());
    EXPECT_FALSE(clicked());

    // Pressing alone is no click; the release completes it.
    engine.Release();
    EXPECT_TRUE(clicked());
    EXPECT_EQ(FramesWith(clicked, 5), 0);
}

TEST_F(Yard, AHierarchyGoesWithItsRootButNotWithAChild) {
    const auto entities = GameObjectEntity::CreateEntitiesRecursive(GetWorld(), signpost);
    ASSERT_EQ(entities.size(), 3U) << "the inactive binding gets no entity";
    // Fetched while the entity is alive. The reference turns false once the object is destroyed,
    // which the end of the test relies on.
    const Ref<SceneObject> object = GetGameObject(entities[0]);
    entities[1].Destroy();
    engine.Step();
    ASSERT_TRUE(entities[0].IsAlive() && entities[2].IsAlive());

    entities[0].Destroy();
    engine.Step();
    EXPECT_FALSE(entities[2].IsAlive());
    EXPECT_FALSE(object);
}

TEST_F(Yard, APooledViewComesBackAtRest) {
    const Entity first = NewBall({10, 0, 0});
    const auto body = first.GetComponent<Rigidbody2DComp>().rigidbody;
    engine.Step(20);
    // Makes sure the body was really falling, as otherwise the zero velocity after reuse would
    // prove nothing.
    ASSERT_LT(body->Velocity().y, -1);
    first.Destroy();
    engine.Step();
    EXPECT_FALSE(body->GetSceneObject()->ActiveSelf());

    const Entity second = NewBall({20, 5, 0});
    // The same body shows that the view came from the pool. No frame runs in between, so gravity
    // has not yet changed its velocity.
    EXPECT_EQ(second.GetComponent<Rigidbody2DComp>().rigidbody, body);
    EXPECT_EQ(body->Velocity(), Vector2(0));
    EXPECT_THAT(GetTransform(second)->Position(), IsAt(20, 5));
}

TEST_F(Yard, AFrameThatMakesNothingAllocatesNothing) {
    Tween::Tween(NewBoundEntity(), false, Tween::TimeLine::LoopType::PingPong)
        .Move(0.1F, {1, 0, 0}, Tween::Easing::Linear)
        .Start();
    // Two seconds let buffers reach their final size first. The 30 measured frames then cover
    // about five legs of 6 frames, so the turning points of the loop are included.
    engine.Step(120);
    EXPECT_EQ(AllocationsDuring([&] { engine.Step(30); }), 0U);
}

TEST_F(Yard, UnloadingLeavesNothingBehind) {
    const std::string_view empty = R"({"children": {}})";
    engine.LoadSceneText(empty);
    engine.Step();
    // Counted in an empty scene, after the level opened by the fixture is gone. The fixture's
    // templates live through both counts and so do not affect the comparison.
    const int objectsBefore = Engine::Object::Count();

    Engine::Scenes::Load("yard/yard.json");
    GameObjectEntity::CreateEntityRecursive(GetWorld(), signpost);
    const Entity inUse = NewBall({0, 0.5F, 0});
    // Leaves a ball in the pool, so that unused views have to be freed as well.
    NewBall({5, 0, 0}).Destroy();
    const std::weak_ptr material =
        GetGameObject(inUse)->GetBehaviour<Engine::SpriteRenderer>()->OwnMaterial();
    // The callback owns a share of the material and is 60 seconds away. The material can therefore
    // expire only if unloading discards the tween along with its callback.
    Tween::Tween(inUse).Wait(60).AddCallback([held = material.lock()] {}).Start();
    engine.Step(5);

    engine.LoadSceneText(empty);
    engine.Step();
    EXPECT_EQ(Engine::Object::Count(), objectsBefore);
    EXPECT_TRUE(material.expired());
    std::array<Ref<Engine::Collider2D>, 1> found;
    EXPECT_EQ(Engine::Physics2D::OverlapCircle({0, 0}, 100, found), 0);
}

}  // namespace
}  // namespace Testing
