#pragma once

#include "lib/easing/easing.h"
#include "scene/tween/i_tween.h"

namespace Quarn::Tween {

/// The shorter way from one rotation to another.
class RotationTween final : public IRotationTween {
public:
    RotationTween(const Quaternion& startRot, const Quaternion& endRot,
                  Easing::EasingFunction easingFunction)
        : startRot(startRot), endRot(endRot), easingFunction(easingFunction) {}

    Quaternion Update(float nTime) override;

private:
    Quaternion startRot;
    Quaternion endRot;
    Easing::EasingFunction easingFunction;
};

/// A turn about an axis, by any angle: several full turns if need be.
class AxisRotation final : public IRotationTween {
public:
    AxisRotation(const Quaternion& startRot, const Vector3& axis, float angle,
                 Easing::EasingFunction easingFunction)
        : startRot(startRot), axis(axis), angle(angle), easingFunction(easingFunction) {}

    Quaternion Update(float nTime) override;

private:
    Quaternion startRot;
    Vector3 axis;
    float angle;  ///< degrees
    Easing::EasingFunction easingFunction;
};

/// Swings to both sides of a rotation, less and less, until it rests there.
class ShakeRotationTween final : public IRotationTween {
public:
    ShakeRotationTween(const Quaternion& shakeAmount, const Quaternion& midRotation,
                       int numberOfShakes)
        : shakeAmount(shakeAmount), midRotation(midRotation), numberOfShakes(numberOfShakes) {}

    Quaternion Update(float nTime) override;

private:
    Quaternion shakeAmount;
    Quaternion midRotation;
    int numberOfShakes;
};

/// One full swing about a rotation: out by `amount` at a quarter of its time, out to the other side
/// at three quarters, and back.
class SwingTween final : public IRotationTween {
public:
    SwingTween(const Quaternion& amount, const Quaternion& midRotation,
               Easing::EasingFunction easingFunction)
        : startRotation(amount),
          endRotation(Engine::Inverse(amount)),
          easingFunction(easingFunction),
          midRotation(midRotation) {}

    Quaternion Update(float nTime) override;

private:
    Quaternion startRotation;
    Quaternion endRotation;
    Easing::EasingFunction easingFunction;
    Quaternion midRotation;
};

}  // namespace Quarn::Tween
