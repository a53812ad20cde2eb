/*
 * Builds timelines from chained calls against a planned pose, then hands them to an entity as one
 * component. `Setup` stores the entity, and `And` reads its pose into `current` and opens a
 * timeline. The step methods make tweens, from `current` where they depend on the pose, and pass
 * them through `AddTween`, which moves `current` to the end of each. `Start` swaps the list into a
 * `TweenComp`. All this state is shared between callers, so two chains cannot be built in turns.
 */
#include "scene/tween/tween_factory.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "scene/binding/entity_extensions.h"
#include "scene/tween/callback_tweens.h"
#include "scene/tween/path_tweens.h"
#include "scene/tween/position_tweens.h"
#include "scene/tween/rotation_tweens.h"
#include "scene/tween/scale_tweens.h"

namespace Quarn::Tween {
namespace {

/// Not zero, so that a step which ends exactly with a frame is seen before its entity goes.
constexpr float instant = std::numeric_limits<float>::denorm_min();

Vector3 RandomDirection() {
    const float z = Engine::Random::Range(-1.0F, 1.0F);
    const float turn = Engine::Random::Range(0.0F, 2 * Engine::pi);
    return {Vector2(std::cos(turn), std::sin(turn)) * std::sqrt(1 - z * z), z};
}

/// Begins and ends at rest, with `next()` for each sample between.
template <class Generator>
std::vector<Vector3> ShakeSamples(const Vector3& rest, int nSamples, Generator next) {
    // Five samples give three generated ones between two at rest. With two or fewer nothing is
    // generated, and a count of zero or less still yields one sample, so the list is never empty.
    std::vector<Vector3> samples(std::max(nSamples, 1), rest);
    for (int i = 1; i < nSamples - 1; ++i) samples[i] = next();
    return samples;
}

}  // namespace

TweenFactory& TweenFactory::Instance() {
    return Engine::RunLocal<TweenFactory>();
}

TweenFactory& TweenFactory::Setup(Entity target, bool isLocal, LoopType loopType, int loopCount) {
    entity = target;
    // A weak hold on the world's lifetime lets `RequireLiveEntity` detect a freed world without
    // following the entity's pointer to it.
    entityWorld = target.world->Lifetime();
    return And(isLocal, loopType, loopCount);
}

TweenFactory& TweenFactory::And(bool isLocal, LoopType loopType, int loopCount) {
    RequireLiveEntity("And()");
    current = TweenPose::Of(*QuarnEcsIntegration::GetTransform(entity), isLocal);
    timeLines.push_back(MakePooled<TimeLine>(isLocal, loopType, loopCount));
    return *this;
}

void TweenFactory::Start() {
    // A second Start for a live entity is no fault: it hands over no timelines, which stops the
    // entity's animation.
    RequireLiveEntity("Start()");
    auto handedOver = MakePooled<TweenComp::TimeLines>();
    // Swapping needs both lists to use the same memory resource; they do, since `MakePooled` hands
    // its allocator on to the new list. The builder is left with no open timeline, so `AddTween`
    // throws until another is opened.
    handedOver->swap(timeLines);
    entity.AddComponent(TweenComp{.timeLines = std::move(handedOver)});
}

void TweenFactory::RequireLiveEntity(const char* operation) {
    // A handle whose entity is gone may name a slot that another entity now holds, and one whose
    // level has ended names a world that is freed, so that is asked first. The refused chain is
    // dropped, or the next one would take it to its own entity.
    if (entityWorld.expired() || !entity.IsAlive()) {
        timeLines.clear();
        throw std::logic_error(std::string(operation) + " found no live entity for its chain");
    }
}

TweenFactory& TweenFactory::AddTween(std::shared_ptr<ITween> tween, float duration) {
    if (timeLines.empty())
        throw std::logic_error("a tween was added before Tween() opened a chain");
    // Has to come before the next line, which moves the pointer away.
    current.SkipToEndOf(*tween);
    timeLines.back()->AddTween(std::move(tween), duration);
    return *this;
}

TweenFactory& TweenFactory::Move(float duration, const Vector3& movement, EasingFunction easing) {
    // The goal counts from the planned pose: two moves by 2 from 0 run from 0 to 2, then from 2 to
    // 4.
    return MoveTo(duration, current.position + movement, easing);
}

TweenFactory& TweenFactory::MoveTo(float duration, const Vector3& targetPos,
                                   EasingFunction easing) {
    return AddTween(MakePooled<PositionTween>(current.position, targetPos, easing), duration);
}

TweenFactory& TweenFactory::PunchMove(float duration, const Vector3& movement,
                                      EasingFunction easing) {
    // Taken before `Move`, which shifts `current`. The move of no duration is completed as soon as
    // it is reached, with no pose in between.
    const Vector3 rest = current.position;
    return Move(0, movement, Easing::Linear).MoveTo(duration, rest, easing);
}

TweenFactory& TweenFactory::ShakePosition(float duration, float minDistance, float maxDistance,
                                          int nSamples) {
    // Each generated sample is offset from the resting position, not from the sample before, so
    // the shake does not drift.
    auto positions = ShakeSamples(current.position, nSamples, [&] {
        const Vector3 direction = RandomDirection();
        return current.position + direction * Engine::Random::Range(minDistance, maxDistance);
    });
    return AddTween(MakePooled<ShakePosTween>(std::move(positions)), duration);
}

TweenFactory& TweenFactory::Jump(float duration, const Vector3& jumpMovement) {
    return JumpTo(duration, current.position, jumpMovement);
}

TweenFactory& TweenFactory::JumpTo(float duration, const Vector3& endPos,
                                   const Vector3& jumpMovement) {
    return AddTween(MakePooled<JumpTween>(current.position, endPos, jumpMovement), duration);
}

TweenFactory& TweenFactory::Rotate(float duration, const Quaternion& deltaRot,
                                   EasingFunction easing) {
    return RotateTo(duration, deltaRot * current.rotation, easing);
}

TweenFactory& TweenFactory::Rotate(float duration, float angle, const Vector3& axis,
                                   EasingFunction easing) {
    return AddTween(MakePooled<AxisRotation>(current.rotation, axis, angle, easing), duration);
}

TweenFactory& TweenFactory::RotateTo(float duration, const Quaternion& targetRotation,
                                     EasingFunction easing) {
    return AddTween(MakePooled<RotationTween>(current.rotation, targetRotation, easing), duration);
}

TweenFactory& TweenFactory::ShakeRotation(float duration, const Quaternion& amount,
                                          int numberOfShakes) {
    return AddTween(MakePooled<ShakeRotationTween>(amount, current.rotation, numberOfShakes),
                    duration);
}

TweenFactory& TweenFactory::Swing(float duration, const Quaternion& amount, EasingFunction easing) {
    if (!easing) easing = Easing::SmoothStart2Stop2;
    return AddTween(MakePooled<SwingTween>(amount, current.rotation, easing), duration);
}

TweenFactory& TweenFactory::Scale(float duration, const Vector3& scaleAmount,
                                  EasingFunction easing) {
    return ScaleTo(duration, current.scale * scaleAmount, easing);
}

TweenFactory& TweenFactory::ScaleTo(float duration, const Vector3& targetScale,
                                    EasingFunction easing) {
    return AddTween(MakePooled<ScaleTween>(current.scale, targetScale, easing), duration);
}

TweenFactory& TweenFactory::PunchScale(float duration, const Vector3& scaleAmount,
                                       EasingFunction easing) {
    // Keeping the scale, rather than dividing the factor out again, brings it back even from a
    // factor of 0.
    const Vector3 rest = current.scale;
    return Scale(0, scaleAmount, Easing::Linear).ScaleTo(duration, rest, easing);
}

TweenFactory& TweenFactory::ShakeScale(float duration, float minScaleDif, float maxScaleDif,
                                       int nSamples) {
    auto scales = ShakeSamples(current.scale, nSamples, [&] {
        // One factor serves all three axes, so proportions stay: a scale of 2 with differences
        // from 0.1 to 0.2 lies between 2.2 and 2.4.
        return current.scale * (1 + Engine::Random::Range(minScaleDif, maxScaleDif));
    });
    return AddTween(MakePooled<ShakeScaleTween>(std::move(scales)), duration);
}

// NOLINTBEGIN(performance-unnecessary-value-param): they are moved, through a forwarding template
TweenFactory& TweenFactory::FollowPath(float duration, std::vector<Vector3> path,
                                       EasingFunction easing) {
    return AddTween(MakePooled<FollowPathTween>(std::move(path), easing), duration);
}

TweenFactory& TweenFactory::FollowPathAndRotate(float duration, std::vector<Vector3> path,
                                                const Vector3& localUpVector,
                                                EasingFunction easing) {
    return AddTween(MakePooled<FollowAndRotatePathTween>(std::move(path), localUpVector, easing),
                    duration);
}

TweenFactory& TweenFactory::FollowBezierPath(float duration, std::vector<Vector3> points,
                                             EasingFunction easing) {
    return FollowBezierPath(duration, Share(std::move(points)), easing);
}

TweenFactory& TweenFactory::FollowBezierPath(float duration, SharedList<Vector3> points,
                                             EasingFunction easing) {
    return AddTween(MakePooled<BezierTween>(std::move(points), easing), duration);
}

TweenFactory& TweenFactory::FollowBezierPath(float duration, const Vector3& p0, const Vector3& p1,
                                             const Vector3& p2, const Vector3& p3,
                                             EasingFunction easing) {
    return FollowBezierPath(duration, std::vector{p0, p1, p2, p3}, easing);
}

TweenFactory& TweenFactory::Wait(float duration) {
    // The timeline keeps the duration, not the tween, so one instance can serve every wait.
    return AddTween(WaitTween::Instance(), duration);
}

TweenFactory& TweenFactory::AddCallback(std::function<void(Entity)> callback) {
    // With no duration it fires in the update that ends the step before: 0.6 s into a 0.5 s step
    // leaves 0.1 s, which then goes on to the step after the callback.
    return AddTween(MakePooled<CallBackTween>(std::move(callback)), 0);
}

TweenFactory& TweenFactory::AddCallback(std::function<void()> callback) {
    return AddTween(MakePooled<EmptyCallbackTween>(std::move(callback)), 0);
}
// NOLINTEND(performance-unnecessary-value-param)

TweenFactory& TweenFactory::DestroyEntity() {
    // When a frame ends exactly with the step before, the time left is 0, which is less than
    // `instant`. The last pose is therefore written first, and the entity goes in a later update.
    return AddTween(DestroyEntityTween::Instance(), instant);
}

TweenFactory& TweenFactory::UnbindEntity() {
    return AddTween(UnbindEntityTween::Instance(), instant);
}

}  // namespace Quarn::Tween
