#pragma once

#include <functional>
#include <memory>

#include "lib/easing/easing.h"
#include "scene/shared_list.h"
#include "scene/tween/tween_comp.h"

namespace Quarn::Tween {

/// Builds an entity's timelines in one chain of calls, each step starting where the one before
/// ends:
///
///     Tween(pipe).ScaleTo(0.1F, Vector3(0), Easing::Linear).DestroyEntity().Start();
///
/// There is one builder for all callers, so a chain ends with `Start` before the next is opened;
/// timelines that were left behind go to the next entity. Durations are in seconds.
class TweenFactory {
public:
    using EasingFunction = Easing::EasingFunction;
    using LoopType = TimeLine::LoopType;

    static TweenFactory& Instance();

    /// Opens a chain; the entity must have a `TransformComp`.
    TweenFactory& Setup(Entity target, bool isLocal, LoopType loopType, int loopCount);
    /// Opens a further timeline, which plays beside the others from the entity's present pose.
    /// Refused as `Start` is when the chain has no live entity.
    TweenFactory& And(bool isLocal = false, LoopType loopType = LoopType::None, int loopCount = 0);
    /// Hands the timelines to the entity. Those that it had stop where they are, so a second
    /// `Start` stops the entity's animation. Throws `std::logic_error` when the chain has no live
    /// entity, as before any `Tween` or once it or its level is gone; the chain is then dropped.
    void Start();

    /// Throws `std::logic_error` when no chain is open.
    TweenFactory& AddTween(std::shared_ptr<ITween> tween, float duration);

    TweenFactory& Move(float duration, const Vector3& movement, EasingFunction easing);
    TweenFactory& MoveTo(float duration, const Vector3& targetPos, EasingFunction easing);
    /// Jumps away by `movement` and eases back.
    TweenFactory& PunchMove(float duration, const Vector3& movement, EasingFunction easing);
    TweenFactory& ShakePosition(float duration, float minDistance, float maxDistance,
                                int nSamples = 5);
    TweenFactory& Jump(float duration, const Vector3& jumpMovement);
    TweenFactory& JumpTo(float duration, const Vector3& endPos, const Vector3& jumpMovement);

    TweenFactory& Rotate(float duration, const Quaternion& deltaRot, EasingFunction easing);
    TweenFactory& Rotate(float duration, float angle, const Vector3& axis, EasingFunction easing);
    TweenFactory& RotateTo(float duration, const Quaternion& targetRotation, EasingFunction easing);
    TweenFactory& ShakeRotation(float duration, const Quaternion& amount, int numberOfShakes);
    /// Without a curve it slows toward both turning points.
    TweenFactory& Swing(float duration, const Quaternion& amount, EasingFunction easing = nullptr);

    TweenFactory& Scale(float duration, const Vector3& scaleAmount, EasingFunction easing);
    TweenFactory& ScaleTo(float duration, const Vector3& targetScale, EasingFunction easing);
    /// Jumps to `scaleAmount` times the scale and eases back.
    TweenFactory& PunchScale(float duration, const Vector3& scaleAmount, EasingFunction easing);
    /// The differences are shares of the scale.
    TweenFactory& ShakeScale(float duration, float minScaleDif, float maxScaleDif,
                             int nSamples = 5);

    TweenFactory& FollowPath(float duration, std::vector<Vector3> path, EasingFunction easing);
    TweenFactory& FollowPathAndRotate(float duration, std::vector<Vector3> path,
                                      const Vector3& localUpVector, EasingFunction easing);
    TweenFactory& FollowBezierPath(float duration, std::vector<Vector3> points,
                                   EasingFunction easing);
    /// Follows later changes to the points.
    TweenFactory& FollowBezierPath(float duration, SharedList<Vector3> points,
                                   EasingFunction easing);
    TweenFactory& FollowBezierPath(float duration, const Vector3& p0, const Vector3& p1,
                                   const Vector3& p2, const Vector3& p3, EasingFunction easing);

    TweenFactory& Wait(float duration);
    TweenFactory& AddCallback(std::function<void(Entity)> callback);
    TweenFactory& AddCallback(std::function<void()> callback);
    TweenFactory& DestroyEntity();
    /// Destroys the entity and leaves its scene object.
    TweenFactory& UnbindEntity();

private:
    /// Throws `std::logic_error`, naming the operation, and drops the chain when its entity is
    /// gone.
    void RequireLiveEntity(const char* operation);

    TweenComp::TimeLines timeLines{TweenMemory()};  ///< the last one takes new tweens
    Entity entity = Entity::Null;
    std::weak_ptr<const void> entityWorld;  ///< expired once the entity's world has ended
    TweenPose current;                      ///< where the next tween starts
};

}  // namespace Quarn::Tween
