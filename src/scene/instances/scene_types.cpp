/*
 * Fixes the order of this layer's component and tag types and instantiates the component arrays.
 * The two parts stand apart: in `SceneTypes` the position of a type matters, while the order of
 * the instantiations below it has no effect. Neither part is derived from the other, so a
 * component that is added or removed has to be handled in both. The instantiations compile against
 * complete types, which the includes supply.
 */
#include "scene/instances/scene_types.h"

#include "ecs/debug_name_comp.h"
#include "scene/binding/transform_comp.h"
#include "scene/camera/cam_target_comps.h"
#include "scene/camera/camera_comp.h"
#include "scene/input/input_listener_comp.h"
#include "scene/input/joystick_listener_comp.h"
#include "scene/lifetime/call_later_system.h"
#include "scene/lifetime/destroy_system.h"
#include "scene/lifetime/parent_system.h"
#include "scene/physics/collision_listener_comp.h"
#include "scene/physics/ragdoll_comp.h"
#include "scene/physics/rigidbody_comp.h"
#include "scene/physics/trigger_comp.h"
#include "scene/tween/tween_comp.h"
#include "scene/ui/animator_comp.h"
#include "scene/ui/button_comp.h"
#include "scene/ui/line_renderer_comp.h"
#include "scene/ui/nav_agent_comp.h"
#include "scene/ui/particle_comp.h"
#include "scene/ui/simple_mesh_renderer_comp.h"
#include "scene/ui/text_comp.h"

namespace Quarn {

using namespace QuarnEcsIntegration;

Ecs::TypeLists SceneTypes() {
    // Position decides the id, and a program's own types come after these. A type put in the
    // middle therefore shifts those behind it, here and in the program's lists; one that is taken
    // out does the same in the other direction.
    const auto components = Ecs::TypeLists::Of<
        Tween::TweenComp, DebugNameComp, UI::ButtonComp, UI::TextComp,
        PhysicsIntegration::CollisionListenerComp, PhysicsIntegration::OnCollisionEnterEventComp,
        PhysicsIntegration::OnCollisionExitEventComp, PhysicsIntegration::CollisionListenerComp2D,
        PhysicsIntegration::OnCollisionEnterEventComp2D,
        PhysicsIntegration::OnCollisionExitEventComp2D, PhysicsIntegration::Rigidbody2DComp,
        PhysicsIntegration::RigidbodyComp, PhysicsIntegration::TriggerComp,
        PhysicsIntegration::TriggerEnteredEventComp, PhysicsIntegration::TriggerExitEventComp,
        PhysicsIntegration::TriggerComp2D, PhysicsIntegration::TriggerEnteredEventComp2D,
        PhysicsIntegration::TriggerExitEventComp2D, Parent::ParentComp, Parent::ParentTransformComp,
        Input::InputListenerComp, Input::JoystickListenerComp, Input::JoystickComp,
        DestroySystems::DestroyLaterComp, DestroySystems::DestroyOutOfScreenComp,
        DestroySystems::DestroyTogetherComp, SerializedComponents::NavAgentComp,
        SerializedComponents::ParticleComp, SerializedComponents::RagdollComp,
        Components::CallLaterComp, Components::LineRendererComp, Components::SimpleMeshRendererComp,
        Components::TransformComp, AnimatorIntegration::AnimatorComp, CameraSystems::CameraComp,
        CameraSystems::CamTargetFollowLookComp, CameraSystems::CamTargetFollowComp,
        CameraSystems::CamTargetLookComp, CameraSystems::CamTargetSeeComp>();
    // `ParentNoRotationSyncComp` is an `ITag` in spite of its suffix, so it stands with the tags.
    // It carries no data, and neither it nor the other two types named here have an array below.
    return components + Ecs::TypeLists::Of<UI::ButtonClickedTag, Parent::ParentNoRotationSyncComp,
                                           CameraSystems::FollowerCamTagComp>();
}

// The array, with its enumerator, of every component that an entity is ever given. Naming them here
// compiles each operation for each of them, also those that no pool calls.
template class Ecs::DynamicArray<AnimatorIntegration::AnimatorComp>;
template class Ecs::DynamicArray<CameraSystems::CamTargetFollowComp>;
template class Ecs::DynamicArray<CameraSystems::CamTargetFollowLookComp>;
template class Ecs::DynamicArray<CameraSystems::CamTargetLookComp>;
template class Ecs::DynamicArray<CameraSystems::CamTargetSeeComp>;
template class Ecs::DynamicArray<CameraSystems::CameraComp>;
// Equality of this element compares the `action` pointers and not the functions behind them: two
// calls with the same timer but separately made actions are unequal. A copied element shares its
// action with the source.
template class Ecs::DynamicArray<Components::CallLaterComp>;
template class Ecs::DynamicArray<Components::LineRendererComp>;
// `SimpleMeshRendererComp`, which `SceneTypes` lists just before this type, has no instantiation
// here.
template class Ecs::DynamicArray<Components::TransformComp>;
template class Ecs::DynamicArray<DebugNameComp>;
template class Ecs::DynamicArray<DestroySystems::DestroyLaterComp>;
template class Ecs::DynamicArray<DestroySystems::DestroyOutOfScreenComp>;
// The element refers to another entity by its handle and does not keep it alive; the destroy
// system checks that handle each frame.
template class Ecs::DynamicArray<DestroySystems::DestroyTogetherComp>;
template class Ecs::DynamicArray<Input::InputListenerComp>;
template class Ecs::DynamicArray<Input::JoystickComp>;
template class Ecs::DynamicArray<Input::JoystickListenerComp>;
template class Ecs::DynamicArray<Parent::ParentComp>;
template class Ecs::DynamicArray<Parent::ParentTransformComp>;
// The element refers to a behaviour that the collision system's reset hook destroys, so discarding
// a listener involves more than dropping its bytes.
template class Ecs::DynamicArray<PhysicsIntegration::CollisionListenerComp>;
// The 2D components are structs of their own and not aliases of the 3D ones, so each physics space
// needs its own set of arrays.
template class Ecs::DynamicArray<PhysicsIntegration::CollisionListenerComp2D>;
// `collisions` is borrowed from the collision system's pool and goes back through the reset hook
// registered in `PreAwake`. Code that keeps the list of a removed element would share it with a
// later event.
template class Ecs::DynamicArray<PhysicsIntegration::OnCollisionEnterEventComp>;
template class Ecs::DynamicArray<PhysicsIntegration::OnCollisionEnterEventComp2D>;
template class Ecs::DynamicArray<PhysicsIntegration::OnCollisionExitEventComp>;
template class Ecs::DynamicArray<PhysicsIntegration::OnCollisionExitEventComp2D>;
template class Ecs::DynamicArray<PhysicsIntegration::Rigidbody2DComp>;
template class Ecs::DynamicArray<PhysicsIntegration::RigidbodyComp>;
template class Ecs::DynamicArray<PhysicsIntegration::TriggerComp>;
template class Ecs::DynamicArray<PhysicsIntegration::TriggerComp2D>;
template class Ecs::DynamicArray<PhysicsIntegration::TriggerEnteredEventComp>;
template class Ecs::DynamicArray<PhysicsIntegration::TriggerEnteredEventComp2D>;
template class Ecs::DynamicArray<PhysicsIntegration::TriggerExitEventComp>;
template class Ecs::DynamicArray<PhysicsIntegration::TriggerExitEventComp2D>;
template class Ecs::DynamicArray<SerializedComponents::NavAgentComp>;
template class Ecs::DynamicArray<SerializedComponents::ParticleComp>;
template class Ecs::DynamicArray<SerializedComponents::RagdollComp>;
// First in `SceneTypes` and near the end here, which is harmless because ids do not come from
// these lines.
template class Ecs::DynamicArray<Tween::TweenComp>;
template class Ecs::DynamicArray<UI::ButtonComp>;
template class Ecs::DynamicArray<UI::TextComp>;

}  // namespace Quarn
