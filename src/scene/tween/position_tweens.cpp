/*
 * Computes each position from the time and fixed values alone, so updates may come in any order.
 */
#include "scene/tween/position_tweens.h"

#include "lib/easing/interpolations.h"

namespace Quarn::Tween {

Vector3 PositionTween::Update(float nTime) {
    return Interpolations::Interpolate(startPos, endPos, nTime, easingFunction);
}

Vector3 ShakePosTween::Update(float nTime) {
    return Interpolations::Sample(positions, nTime);
}

Vector3 JumpTween::Update(float nTime) {
    // Falls from 1 to -1, so its square is 1 at both ends; at a time of 0.25 it is 0.5, and 0.75
    // of the jump is added.
    const float fromApex = 1 - 2 * nTime;
    return Engine::Lerp(startPos, endPos, nTime) + jumpMovement * (1 - fromApex * fromApex);
}

}  // namespace Quarn::Tween
