#pragma once

#include <memory>

#include "lib/easing/easing.h"
#include "scene/tween/i_tween.h"

namespace Quarn::Tween {

/// One authored step of a timeline. In all its kinds, angles are in degrees and rotations are Euler
/// angles.
struct TweenData {
    virtual ~TweenData() = default;

    /// A new tween for this step, from the pose at which the step starts.
    virtual std::shared_ptr<ITween> GetTween(Vector3 currentPos, Vector3 currentScale,
                                             Quaternion currentRot) const = 0;

    float duration = 0;  ///< seconds

    ENGINE_DESCRIBE(TweenData, (), duration)
};

/// A step that follows a curve.
struct EasedTweenData : TweenData {
    Easing::EaseEnum easingFunction = Easing::EaseEnum::Linear;

    /// Throws `std::invalid_argument` for a number that names no curve.
    Easing::EasingFunction Curve() const;

    ENGINE_DESCRIBE(EasedTweenData, (TweenData), easingFunction)
};

struct MoveTD final : EasedTweenData {
    Vector3 movement;

    std::shared_ptr<ITween> GetTween(Vector3 currentPos, Vector3 currentScale,
                                     Quaternion currentRot) const override;

    ENGINE_DESCRIBE(MoveTD, (EasedTweenData), movement)
};

struct MoveToTD final : EasedTweenData {
    Vector3 targetPos;

    std::shared_ptr<ITween> GetTween(Vector3 currentPos, Vector3 currentScale,
                                     Quaternion currentRot) const override;

    ENGINE_DESCRIBE(MoveToTD, (EasedTweenData), targetPos)
};

struct RotateAxisTD final : EasedTweenData {
    float angle = 0;
    Vector3 axis;  ///< in the object's own space

    std::shared_ptr<ITween> GetTween(Vector3 currentPos, Vector3 currentScale,
                                     Quaternion currentRot) const override;

    ENGINE_DESCRIBE(RotateAxisTD, (EasedTweenData), angle, axis)
};

struct RotateTD final : EasedTweenData {
    Vector3 rotationAmount;

    std::shared_ptr<ITween> GetTween(Vector3 currentPos, Vector3 currentScale,
                                     Quaternion currentRot) const override;

    ENGINE_DESCRIBE(RotateTD, (EasedTweenData), rotationAmount)
};

struct RotateToTD final : EasedTweenData {
    Vector3 targetRotation;

    std::shared_ptr<ITween> GetTween(Vector3 currentPos, Vector3 currentScale,
                                     Quaternion currentRot) const override;

    ENGINE_DESCRIBE(RotateToTD, (EasedTweenData), targetRotation)
};

struct ScaleTD final : EasedTweenData {
    Vector3 scale;  ///< a factor for each axis

    std::shared_ptr<ITween> GetTween(Vector3 currentPos, Vector3 currentScale,
                                     Quaternion currentRot) const override;

    ENGINE_DESCRIBE(ScaleTD, (EasedTweenData), scale)
};

struct ScaleToTD final : EasedTweenData {
    Vector3 targetScale;

    std::shared_ptr<ITween> GetTween(Vector3 currentPos, Vector3 currentScale,
                                     Quaternion currentRot) const override;

    ENGINE_DESCRIBE(ScaleToTD, (EasedTweenData), targetScale)
};

struct SwingTD final : EasedTweenData {
    SwingTD() { easingFunction = Easing::EaseEnum::SmoothStart2Stop2; }

    Vector3 amount;

    std::shared_ptr<ITween> GetTween(Vector3 currentPos, Vector3 currentScale,
                                     Quaternion currentRot) const override;

    ENGINE_DESCRIBE(SwingTD, (EasedTweenData), amount)
};

/// Creates an independent entity at a pose relative to the animated one.
struct SpawnLocalTD final : TweenData {
    ObjectTemplate entityPrefab;
    Vector3 localPos;
    Vector3 localRotation;

    std::shared_ptr<ITween> GetTween(Vector3 currentPos, Vector3 currentScale,
                                     Quaternion currentRot) const override;
    void Spawn(Entity entity) const;

    ENGINE_DESCRIBE(SpawnLocalTD, (TweenData), entityPrefab, localPos, localRotation)
};

struct Wait final : TweenData {
    std::shared_ptr<ITween> GetTween(Vector3 currentPos, Vector3 currentScale,
                                     Quaternion currentRot) const override;
};

}  // namespace Quarn::Tween
