/*
 * Tells the engine's type registry which classes of this layer it can offer, grouped by feature.
 * RegisterSceneTypes is the single way in: it adds the entity behaviour itself and passes the same
 * registry on to the helpers, which are private to this source. The helpers keep no state and do
 * not call each other.
 */
#include "scene/register_types.h"

#include "engine/reflect/type_registry.h"
#include "scene/camera/cam_target_serialized.h"
#include "scene/camera/camera_comp.h"
#include "scene/input/input_listener_comp.h"
#include "scene/input/joystick_listener_comp.h"
#include "scene/lifetime/destroy_system.h"
#include "scene/physics/collision_listener_comp.h"
#include "scene/physics/ragdoll_comp.h"
#include "scene/physics/rigidbody_comp.h"
#include "scene/physics/trigger_comp.h"
#include "scene/tween/tween_serialized.h"
#include "scene/ui/animator_comp.h"
#include "scene/ui/button_comp.h"
#include "scene/ui/line_renderer_comp.h"
#include "scene/ui/nav_agent_comp.h"
#include "scene/ui/particle_comp.h"
#include "scene/ui/text_comp.h"

namespace Quarn {
namespace {

using namespace QuarnEcsIntegration;

// In this and the other helpers a using-directive stays inside the function, so the names of one
// feature do not become visible in the next group.
void RegisterCameraTypes(Engine::TypeRegistry& types) {
    using namespace CameraSystems;
    types.Add<CameraSerialized, FollowerCameraSerialized, CamTargetFollowSerialized,
              CamTargetFollowLookSerialized, CamTargetLookSerialized, CamTargetSeeSerialized>();
}

void RegisterPhysicsTypes(Engine::TypeRegistry& types) {
    using namespace PhysicsIntegration;
    // The 3D and 2D variants are separate classes and each needs its own entry. RagdollSerialized
    // is qualified because it lives outside PhysicsIntegration.
    types.Add<RigidBodySerialized, Rigidbody2DSerialized, TriggerSerialized, TriggerSerialized2D,
              CollisionListenerSerialized, CollisionListenerSerialized2D,
              SerializedComponents::RagdollSerialized>();
}

void RegisterInputTypes(Engine::TypeRegistry& types) {
    using namespace Input;
    types.Add<InputListenerSerialized, JoystickSerialized, JoystickListenerSerialized>();
}

// These classes are spread over four namespaces, so each is qualified and no directive is used.
void RegisterUiTypes(Engine::TypeRegistry& types) {
    types.Add<UI::ButtonSerialized, UI::TextSerialized, AnimatorIntegration::AnimatorSerialized,
              Components::LineRendererSerialized, SerializedComponents::NavAgentSerialized,
              SerializedComponents::ParticleSerialized>();
}

void RegisterLifetimeTypes(Engine::TypeRegistry& types) {
    using namespace DestroySystems;
    types.Add<DestroyLaterSerialized, DestroyOutOfScreenSerialized, DestroyTogetherSerialized>();
}

void RegisterTweenTypes(Engine::TypeRegistry& types) {
    using namespace Tween;
    // The steps are listed beside the tween behaviour; a new kind of step needs an entry here
    // before content can name it.
    types.Add<TweenSerialized, MoveTD, MoveToTD, RotateAxisTD, RotateTD, RotateToTD, ScaleTD,
              ScaleToTD, SwingTD, SpawnLocalTD, Wait>();
}

}  // namespace

void RegisterSceneTypes(Engine::TypeRegistry& types) {
    // This one belongs to no feature group, so it is added directly.
    types.Add<GameObjectEntity>();
    RegisterCameraTypes(types);
    RegisterPhysicsTypes(types);
    RegisterInputTypes(types);
    RegisterUiTypes(types);
    RegisterLifetimeTypes(types);
    RegisterTweenTypes(types);
}

}  // namespace Quarn
