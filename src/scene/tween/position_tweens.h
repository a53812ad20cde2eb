#pragma once

#include <vector>

#include "lib/easing/easing.h"
#include "scene/tween/i_tween.h"

namespace Quarn::Tween {

/// A straight line. A curve that overshoots carries it past its ends.
class PositionTween final : public IPositionTween {
public:
    PositionTween(const Vector3& startPos, const Vector3& endPos,
                  Easing::EasingFunction easingFunction)
        : startPos(startPos), endPos(endPos), easingFunction(easingFunction) {}

    Vector3 Update(float nTime) override;

private:
    Vector3 startPos;
    Vector3 endPos;
    Easing::EasingFunction easingFunction;
};

/// Straight lines through points that are spread evenly over its time.
class ShakePosTween final : public IPositionTween {
public:
    explicit ShakePosTween(std::vector<Vector3> positions) : positions(std::move(positions)) {}

    Vector3 Update(float nTime) override;

private:
    std::vector<Vector3> positions;
};

/// A parabola that is `jumpMovement` away from the straight line at half time.
class JumpTween final : public IPositionTween {
public:
    JumpTween(const Vector3& startPos, const Vector3& endPos, const Vector3& jumpMovement)
        : startPos(startPos), endPos(endPos), jumpMovement(jumpMovement) {}

    Vector3 Update(float nTime) override;

private:
    Vector3 startPos;
    Vector3 endPos;
    Vector3 jumpMovement;
};

}  // namespace Quarn::Tween
