/*
 * Turns authored steps into playable tweens. A `GetTween` that animates builds its tween from the
 * pose at which the step starts, so steps have to be converted in playing order, with the pose
 * carried forward between them. Eased kinds fetch their curve through `Curve` at that point, so a
 * bad curve number throws here and not during playback.
 */
#include "scene/tween/tween_data.h"

#include <stdexcept>

#include "scene/binding/entity_extensions.h"
#include "scene/binding/game_object_entity.h"
#include "scene/tween/callback_tweens.h"
#include "scene/tween/position_tweens.h"
#include "scene/tween/rotation_tweens.h"
#include "scene/tween/scale_tweens.h"

namespace Quarn::Tween {

using std::make_shared, std::shared_ptr;

Easing::EasingFunction EasedTweenData::Curve() const {
    if (const auto curve = Easing::GetEasingFunction(easingFunction)) return curve;
    throw std::invalid_argument("no easing curve has the number " +
                                std::to_string(static_cast<int>(easingFunction)));
}

shared_ptr<ITween> MoveTD::GetTween(Vector3 currentPos, Vector3, Quaternion) const {
    return make_shared<PositionTween>(currentPos, currentPos + movement, Curve());
}

shared_ptr<ITween> MoveToTD::GetTween(Vector3 currentPos, Vector3, Quaternion) const {
    return make_shared<PositionTween>(currentPos, targetPos, Curve());
}

shared_ptr<ITween> RotateAxisTD::GetTween(Vector3, Vector3, Quaternion currentRot) const {
    // Multiplying by the current rotation carries the axis out of the object's own space;
    // normalizing keeps its authored length from mattering.
    return make_shared<AxisRotation>(currentRot, Engine::Normalized(currentRot * axis), angle,
                                     Curve());
}

shared_ptr<ITween> RotateTD::GetTween(Vector3, Vector3, Quaternion currentRot) const {
    // The amount stands on the left, so it turns about axes outside the object, not about its own
    // as in `RotateAxisTD`.
    return make_shared<RotationTween>(currentRot, Engine::Euler(rotationAmount) * currentRot,
                                      Curve());
}

shared_ptr<ITween> RotateToTD::GetTween(Vector3, Vector3, Quaternion currentRot) const {
    return make_shared<RotationTween>(currentRot, Engine::Euler(targetRotation), Curve());
}

shared_ptr<ITween> ScaleTD::GetTween(Vector3, Vector3 currentScale, Quaternion) const {
    // The factors apply to the scale at the start of the step: 3 with a factor of 2 ends at 6.
    return make_shared<ScaleTween>(currentScale, currentScale * scale, Curve());
}

shared_ptr<ITween> ScaleToTD::GetTween(Vector3, Vector3 currentScale, Quaternion) const {
    return make_shared<ScaleTween>(currentScale, targetScale, Curve());
}

shared_ptr<ITween> SwingTD::GetTween(Vector3, Vector3, Quaternion currentRot) const {
    return make_shared<SwingTween>(Engine::Euler(amount), currentRot, Curve());
}

shared_ptr<ITween> Wait::GetTween(Vector3, Vector3, Quaternion) const {
    return make_shared<WaitTween>();
}

shared_ptr<ITween> SpawnLocalTD::GetTween(Vector3, Vector3, Quaternion) const {
    // A copy: the timeline may outlast the behaviour that holds this record.
    return make_shared<CallBackTween>([step = *this](Entity entity) { step.Spawn(entity); });
}

void SpawnLocalTD::Spawn(Entity entity) const {
    // The pose comes from the transform at the moment the callback fires, not from the arguments
    // of `GetTween`.
    const Ref<Transform> transform = QuarnEcsIntegration::GetTransform(entity);
    if (!transform) return;  // the timeline plays on after its object is gone
    QuarnEcsIntegration::GameObjectEntity::CreateEntity(
        *entity.world, entityPrefab, transform->TransformPoint(localPos),
        transform->Rotation() * Engine::Euler(localRotation));
}

}  // namespace Quarn::Tween
