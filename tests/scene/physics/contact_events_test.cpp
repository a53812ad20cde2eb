/*
 * Runs physics and checks the event components that collisions and triggers put on entities. These
 * events are short-lived, so the tests look for them right after the frame that brings them.
 * Further tests cover which child triggers get forwarders, how authoring components find their
 * rigid bodies, and how a ragdoll takes over the pose of its figure.
 */
#include "engine/scene/authoring.h"
#include "scene/level_test.h"
#include "scene/physics/collision_listener_comp.h"
#include "scene/physics/ragdoll_comp.h"
#include "scene/physics/rigidbody_comp.h"
#include "scene/physics/trigger_comp.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::QuarnEcsIntegration;
using namespace PhysicsIntegration;
using testing::ElementsAre;

class Contacts : public LevelTest {
protected:
    static std::string NameOf(Ref<Behaviour> behaviour) {
        return behaviour->GetSceneObject()->Name();
    }

    /// Lets the scene's ball land on its floor, and lifts it off again.
    template <class Enter, class Exit>
    void ExpectOneLandingAndOneParting() {
        const Entity floor = EntityOf("Floor");
        // The frame of the landing is not known beforehand, so frames run until the event shows.
        // It has to be gone after one more.
        ASSERT_TRUE(engine.RunUntil([&] { return floor.HasComponent<Enter>(); }));
        EXPECT_EQ(NameOf(floor.GetComponent<Enter>().collisions->at(0).other), "Ball");
        EXPECT_TRUE(EntityOf("Ball").HasComponent<Enter>());
        engine.Step();
        EXPECT_FALSE(floor.HasComponent<Enter>());
        // Moving the ball far off ends the contact without waiting for a bounce.
        TransformOf("Ball")->SetPosition({0, 50, 0});
        Frame(0.1F);
        EXPECT_TRUE(floor.HasComponent<Exit>());
    }
};

TEST_F(Contacts, ACollisionReachesBothEntitiesIn3D) {
    // The floor has no body and its collider sits on a child, yet the floor's own entity has to
    // hear of the ball.
    Load(
        R"("Ball": {"position": [0, 2], "Rigidbody": {}, "SphereCollider": {}, "GameObjectEntity": {}, "CollisionListenerSerialized": {"rigidBody": "."}},
            "Floor": {"GameObjectEntity": {}, "CollisionListenerSerialized": {}, "children": {"Slab": {"BoxCollider": {}}}})");
    ExpectOneLandingAndOneParting<OnCollisionEnterEventComp, OnCollisionExitEventComp>();
}

TEST_F(Contacts, ACollisionReachesBothEntitiesIn2D) {
    Load(
        R"("Ball": {"position": [0, 2], "Rigidbody2D": {}, "CircleCollider2D": {}, "GameObjectEntity": {}, "CollisionListenerSerialized2D": {"rigidBody": "."}},
            "Floor": {"GameObjectEntity": {}, "CollisionListenerSerialized2D": {}, "children": {"Slab": {"BoxCollider2D": {}}}})");
    ExpectOneLandingAndOneParting<OnCollisionEnterEventComp2D, OnCollisionExitEventComp2D>();
}

TEST_F(Contacts, AllStepsOfAFrameShareOneListInOrderOfArrival) {
    Load(R"("High": {"position": [0, 4], "Rigidbody": {}, "SphereCollider": {}},
            "Low": {"position": [0, 2], "Rigidbody": {}, "SphereCollider": {}},
            "Gate": {"BoxCollider": {"isTrigger": true}, "GameObjectEntity": {}, "TriggerSerialized": {}})");
    const Entity gate = EntityOf("Gate");
    // One frame of two seconds is long enough for both balls to fall through the gate, so enter
    // and exit events exist side by side. High is listed first in the scene but starts further up,
    // so the order must come from arrival.
    Frame(2);
    ASSERT_TRUE(gate.HasComponent<TriggerEnteredEventComp>() &&
                gate.HasComponent<TriggerExitEventComp>());
    const auto entered = gate.GetComponent<TriggerEnteredEventComp>().colliders;
    ASSERT_EQ(entered->size(), 2U);
    EXPECT_EQ(NameOf(entered->front()), "Low");

    // Both this reference and the list above outlast the component: the first must turn false
    // because its behaviour is destroyed, and the second must be emptied.
    const auto listener = gate.GetComponent<TriggerComp>().triggerMono;
    gate.RemoveComponent<TriggerComp>();
    Frame(0.1F);
    EXPECT_TRUE(entered->empty()) << "the list is back in its pool";
    EXPECT_FALSE(listener);
}

TEST_F(Contacts, OnlyTheTriggersBelowAnObjectWithoutABodyGetForwarders) {
    // This text closes the object's own brace, so it has to come last in each object.
    const std::string rest =
        R"("GameObjectEntity": {}, "TriggerSerialized": {}, "BoxCollider": {"isTrigger": true},
        "children": {"Soft": {"BoxCollider": {"isTrigger": true}}, "Hard": {"BoxCollider": {}}}})";
    Load(R"("Loose": {)" + rest + R"(, "Bodied": {"Rigidbody": {}, )" + rest);
    const auto forwarders = [](const char* name) {
        return GetGameObject(EntityOf(name))->GetBehavioursInChildren<TriggerChildMono>();
    };
    // Soft is a trigger below an object without a body. Hard is no trigger, and Bodied has a body
    // of its own, so neither leads to a forwarder.
    ASSERT_EQ(forwarders("Loose").size(), 1U);
    EXPECT_EQ(NameOf(forwarders("Loose")[0]), "Soft");
    EXPECT_TRUE(forwarders("Bodied").empty());

    EntityOf("Loose").RemoveComponent<TriggerComp>();
    Frame(0.1F);  // the forwarder, which stays, hears of the other object and has nobody to tell
}

TEST_F(Contacts, ValidationFindsTheBodyOrAsksForOne) {
    const auto object =
        engine.Spawn(R"({"Rigidbody2D": {}, "Rigidbody2DSerialized": {}, "RigidBodySerialized": {},
        "CollisionListenerSerialized": {}, "children": {"Limb": {"Rigidbody": {}}}})");
    Engine::Authoring::Validate(object);
    // The 2D component finds the body beside it, and the listener finds the one on Limb. The error
    // comes from the 3D component, which does not accept the body of a child.
    EXPECT_TRUE(object->GetBehaviour<Rigidbody2DSerialized>()->component.rigidbody);
    EXPECT_EQ(NameOf(object->GetBehaviour<CollisionListenerSerialized>()->rigidBody), "Limb");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("Please attach a rigidbody"));
}

TEST_F(Contacts, ARagdollTakesItsFiguresPoseAndIsThrown) {
    Load();
    const auto figure = engine.Spawn(R"({"position": [5, 0], "GameObjectEntity": {},
        "RagdollSerialized": {"ragdollGameObject": "Doll", "ragdollBoneTransforms": ["Doll/Arm"], "ragdollBoneTransformRefs": ["Arm"],
                              "ragdollRigidbodies": ["Doll/Hip"], "ragdollRigidbodyRefs": ["Hip"]},
        "children": {"Arm": {"rotation": 30}, "Hip": {"position": [0, 1]},
                     "Doll": {"active": false, "children": {"Arm": {}, "Hip": {"Rigidbody": {"mass": 4}}}}}})");
    // The figure stands at x = 5 and its copy at 9, so the hip expected at (9, 1) proves that the
    // copy refers to its own parts.
    const Entity copy = GameObjectEntity::CreateEntity(GetWorld(), figure, {9, 0, 0}, {});
    const auto ragdoll = copy.GetComponent<SerializedComponents::RagdollComp>();
    ragdoll.Activate({0, 3, 0});

    EXPECT_FALSE(ragdoll.ragdollGameObject->GetTransform()->Parent());
    EXPECT_THAT(ragdoll.ragdollBoneTransforms->at(0)->Rotation(), IsTurned(0, 0, 30));
    EXPECT_THAT(ragdoll.ragdollRigidbodies->at(0)->Position(), IsAt(9, 1));
    // The vector is taken as a velocity: as an impulse it would give a mass of 4 only 3 / 4 =
    // 0.75.
    EXPECT_THAT(ragdoll.ragdollRigidbodies->at(0)->Velocity(), IsAt(0, 3));
}

}  // namespace
}  // namespace Testing
