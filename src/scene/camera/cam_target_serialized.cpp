/*
 * Backs the authoring side of the camera targets: two commands that read a pose off the scene, and
 * a preview of the box to be seen. Both commands find the follower camera through its authoring
 * behaviour and express its pose relative to the target. One writes only the authored component;
 * the other may write the live one.
 */
#include "scene/camera/cam_target_serialized.h"

#include "engine/core/log.h"
#include "engine/render/gizmos.h"
#include "engine/scene/scene.h"
#include "lib/geometry/transform_math.h"
#include "scene/binding/component_extentions.h"
#include "scene/camera/camera_comp.h"

namespace Quarn::CameraSystems {
namespace {

using QuarnLib::Math::TransformMath::CalculateLocal;

// Null, after an error in the log, when there is none; both callers then leave their component as
// it was.
Ref<Transform> FindFollowerCamera() {
    if (const auto follower = Engine::FindBehaviour<FollowerCameraSerialized>())
        return follower->GetTransform();
    Engine::Log::Error("There is no follower camera in scene");
    return nullptr;
}

}  // namespace

void CamTargetFollowSerialized::UpdateLocalPosAndRot() {
    const Ref<Transform> camera = FindFollowerCamera();
    if (!camera) return;
    CalculateLocal(GetTransform(), camera, component.camInitLocalPos,
                   component.camInitLocalRotation);
    // With 0 the camera keeps to its minimum speed at any distance, so a faster target pulls away
    // from it.
    if (component.camExtraSpeedFromDistanceMultiplier == 0) {
        Engine::Log::Warning(
            "Beware your CamExtraSpeedFromDistanceMultiplier is 0. This might cause problems of "
            "following by camera");
    }
}

void CamTargetFollowLookSerialized::UpdateLocalPosAndRot() {
    const Ref<Transform> camera = FindFollowerCamera();
    if (!camera) return;
    const Entity entity = QuarnEcsIntegration::QrnGetEntity(GetTransform(), false);
    const bool playing = entity.IsAlive() && entity.HasComponent<CamTargetFollowLookComp>();
    // A reference, so during play the writes below reach the live component itself.
    auto& target = playing ? entity.GetComponent<CamTargetFollowLookComp>() : component;
    if (playing && !useTransform) {
        // Only the pose is copied; the live speeds stay as they are.
        target.camLocalPos = component.camLocalPos;
        target.camLocalRotation = component.camLocalRotation;
    } else {
        CalculateLocal(GetTransform(), camera, target.camLocalPos, target.camLocalRotation);
    }
}

void CamTargetSeeSerialized::OnDrawGizmos() {
    constexpr Engine::Color yellow{1, 0.92156863F, 0.015686275F};
    Engine::Gizmos::SetColor(yellow);
    // Drawn unrotated, as CameraSystem::SeeBoxCorners measures it.
    Engine::Gizmos::DrawWireCube(GetTransform()->TransformPoint(component.offset), component.size);
}

}  // namespace Quarn::CameraSystems
