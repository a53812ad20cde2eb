/*
 * Computes each rotation from the time and values fixed at construction, with no memory between
 * calls.
 */
#include "scene/tween/rotation_tweens.h"

#include "lib/easing/interpolations.h"

namespace Quarn::Tween {
namespace {

/// From the middle, 0.5, down to 0, across to 1 and back to the middle, at an even speed.
float SwingPhase(float nTime) {
    constexpr float firstTurn = 0.25F;
    constexpr float secondTurn = 0.75F;
    // Falls from 1 to 0.5, which is also the value at time 0, so the swing ends where it began.
    if (nTime >= secondTurn) return 1 - 2 * (nTime - secondTurn);
    return 2 * std::abs(nTime - firstTurn);
}

}  // namespace

Quaternion RotationTween::Update(float nTime) {
    return Engine::SlerpUnclamped(startRot, endRot, easingFunction(nTime));
}

Quaternion AxisRotation::Update(float nTime) {
    // Scaling the angle keeps whole turns that a slerp would lose: half of 720 degrees is 360.
    return Engine::AngleAxis(easingFunction(nTime) * angle, axis) * startRot;
}

Quaternion ShakeRotationTween::Update(float nTime) {
    // The amplitude shrinks toward no rotation, which draws both ends of the swing together at
    // midRotation.
    const Quaternion amplitude =
        Engine::Slerp(shakeAmount, Quaternion(), Easing::SmoothStop2(nTime));
    return Engine::Slerp(Engine::Inverse(amplitude) * midRotation, amplitude * midRotation,
                         Interpolations::Swing(nTime, numberOfShakes));
}

Quaternion SwingTween::Update(float nTime) {
    // With midRotation on the left, the swing is applied in its local frame.
    return midRotation *
           Engine::Slerp(startRotation, endRotation, easingFunction(SwingPhase(nTime)));
}

}  // namespace Quarn::Tween
