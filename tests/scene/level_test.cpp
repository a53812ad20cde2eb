/*
 * Builds the level that the scene tests run in. The fixture registers the scene's types as the
 * engine starts, and Load opens a scene text with a controller in it, which adds the systems to
 * its manager. The static helpers look things up in that scene and dereference what they find, so
 * they need a Load first. The matchers compare points and rotations with a tolerance.
 */
#include "scene/level_test.h"

#include "engine/scene/scene.h"
#include "scene/binding/level_loading_system.h"
#include "scene/binding/transform_system.h"
#include "scene/camera/camera_system.h"
#include "scene/input/input_system.h"
#include "scene/instances/scene_types.h"
#include "scene/lifetime/call_later_system.h"
#include "scene/lifetime/destroy_system.h"
#include "scene/lifetime/parent_system.h"
#include "scene/physics/collision_system.h"
#include "scene/physics/physics_system.h"
#include "scene/physics/trigger_system.h"
#include "scene/register_types.h"
#include "scene/tween/tween_system.h"
#include "scene/ui/animation_event_system.h"
#include "scene/ui/ui_system.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::QuarnEcsIntegration;

// The fold over the comma adds the systems in the order in which they are listed.
template <class... T>
void AddAll(Ecs::SystemManager& manager, const std::vector<int>& states) {
    (manager.AddSystem<T>(states), ...);
}

void Register(Engine::TypeRegistry& types) {
    Ecs::TypeManager::SetTypes(SceneTypes());
    RegisterSceneTypes(types);
    types.Add<TestController>();
}

MATCHER_P3(IsNearPoint, x, y, z, "") {
    *result_listener << "at " << arg.x << ", " << arg.y << ", " << arg.z;
    return Engine::Distance(arg, Vector3(x, y, z)) < 1e-3F;
}

MATCHER_P3(IsNearRotation, x, y, z, "") {
    const Vector3 angles = Engine::EulerAngles(arg);
    *result_listener << "turned " << angles.x << ", " << angles.y << ", " << angles.z;
    // Measures the angle between the rotations, since different Euler angles can mean the same
    // one, such as 350 and -10 degrees about z.
    return Engine::Angle(arg, Engine::Euler(x, y, z)) < 0.05F;
}

}  // namespace

void TestController::AddSystems() {
    using namespace PhysicsIntegration;
    // The leading colons before TransformSystem's namespace are needed: using namespace Quarn
    // brings in a second QuarnEcsIntegration, which would make the bare name ambiguous.
    AddAll<LevelLoadingSystem, Systems::CallLaterSystem, Input::InputSystem, UI::UISystem,
           AnimatorIntegration::AnimationEventSystem, TriggerSystem, TriggerSystem2D,
           CollisionSystem, CollisionSystem2D, Tween::TweenSystem,
           ::QuarnEcsIntegration::Systems::TransformSystem, Parent::ParentSystem,
           CameraSystems::CameraSystem, DestroySystems::DestroySystem>(*manager, {Playing, Paused});
    AddAll<PhysicsSystem>(*manager, {Playing});
}

LevelTest::LevelTest() : EngineTest({.onStart = Register}) {}

// The comma goes in only when there are objects, since a JSON object may not end in one.
void LevelTest::Load(const std::string& objects) {
    engine.LoadSceneText(R"({"children": {"Controller": {"TestController": {}})" +
                         (objects.empty() ? "" : "," + objects) + "}}");
}

void LevelTest::Frame(float seconds) {
    engine.Host().SetFrameTime(seconds);
    engine.Step();
}

TestController& LevelTest::Controller() {
    return *Engine::FindBehaviour<TestController>();
}

// This goes through the object, so a test that expects the object to vanish has to fetch the
// entity beforehand.
Entity LevelTest::EntityOf(std::string_view name) {
    return BehaviourOf<GameObjectEntity>(name).entity;
}

Ref<Transform> LevelTest::TransformOf(std::string_view name) {
    return Engine::FindObject(name)->GetTransform();
}

Entity LevelTest::NewBoundEntity() {
    return GameObjectEntity::CreateEntity(GetWorld());
}

testing::Matcher<Vector3> IsAt(float x, float y, float z) {
    return IsNearPoint(x, y, z);
}

testing::Matcher<Quaternion> IsTurned(float x, float y, float z) {
    return IsNearRotation(x, y, z);
}

}  // namespace Testing
