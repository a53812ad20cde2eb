/*
 * Moves a position, rotation and scale between a transform and the tweens that compute them, with
 * a dynamic cast deciding which of the three a tween writes.
 */
#include "scene/tween/tween_pose.h"

namespace Quarn::Tween {
namespace {

// Leaves `value` untouched when the tween is not of this kind; the result tells `Apply` whether to
// stop looking.
template <class Kind, class Value>
bool Sample(ITween& tween, float nTime, Value& value) {
    auto* kind = dynamic_cast<Kind*>(&tween);
    if (kind) value = kind->Update(nTime);
    return kind != nullptr;
}

}  // namespace

TweenPose TweenPose::Of(const Transform& transform, bool local) {
    if (local)
        return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    return {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

void TweenPose::WriteTo(Transform& transform, bool local) const {
    if (local) {
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
    } else {
        transform.SetPositionAndRotation(position, rotation);
    }
    transform.SetLocalScale(scale);
}

void TweenPose::Apply(ITween& tween, float nTime) {
    if (Sample<IPositionTween>(tween, nTime, position)) return;
    if (Sample<IRotationTween>(tween, nTime, rotation)) return;
    Sample<IScaleTween>(tween, nTime, scale);
}

void TweenPose::SkipToEndOf(ITween& tween) {
    // There is no early return here: a tween of several kinds must leave all its end values in the
    // pose.
    Sample<IPositionTween>(tween, 1, position);
    Sample<IRotationTween>(tween, 1, rotation);
    Sample<IScaleTween>(tween, 1, scale);
}

}  // namespace Quarn::Tween
