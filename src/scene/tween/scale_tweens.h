#pragma once

#include <vector>

#include "lib/easing/interpolations.h"
#include "scene/tween/i_tween.h"

namespace Quarn::Tween {

/// From one scale to another. A curve that overshoots carries it past them.
class ScaleTween final : public IScaleTween {
public:
    ScaleTween(const Vector3& startScale, const Vector3& endScale,
               Easing::EasingFunction easingFunction)
        : startScale(startScale), endScale(endScale), easingFunction(easingFunction) {}

    Vector3 Update(float nTime) override {
        return Interpolations::Interpolate(startScale, endScale, nTime, easingFunction);
    }

private:
    Vector3 startScale;
    Vector3 endScale;
    Easing::EasingFunction easingFunction;
};

/// Through scales that are spread evenly over its time.
class ShakeScaleTween final : public IScaleTween {
public:
    explicit ShakeScaleTween(std::vector<Vector3> scalePoints)
        : scalePoints(std::move(scalePoints)) {}

    Vector3 Update(float nTime) override { return Interpolations::Sample(scalePoints, nTime); }

private:
    std::vector<Vector3> scalePoints;
};

}  // namespace Quarn::Tween
