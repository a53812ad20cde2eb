#pragma once

#include "game/plugins/spline/bezier_spline.h"

namespace QuarnPlugins::Spline {

/// An authoring aid: draws the steps of a walk along a spline, and logs any that jumps.
class SplineWalkerTest final : public Engine::Behaviour {
public:
    Engine::Ref<BezierSpline> bezierSpline;
    int nSteps = 0;
    int currentStep = 0;  ///< drawn larger, in green

    void OnDrawGizmos() override;

private:
    void Awake() override;
    float StepLength() const { return bezierSpline->totalLength / static_cast<float>(nSteps); }

    ENGINE_DESCRIBE(SplineWalkerTest, (Engine::Behaviour), bezierSpline, nSteps, currentStep)
};

}  // namespace QuarnPlugins::Spline
