/*
 * Walks a spline in equal steps from its start: once silently at start-up, then anew on each gizmo
 * draw. Both walks take their step from the spline's length over nSteps, which must be positive.
 */
#include "game/plugins/spline/spline_walker_test.h"

#include "engine/core/log.h"
#include "engine/math/color.h"
#include "engine/render/gizmos.h"

namespace QuarnPlugins::Spline {

void SplineWalkerTest::Awake() {
    constexpr int trialSteps = 100;
    SplineWalker walker = bezierSpline->GetStartWalker();
    // The count is fixed: with nSteps at 20, a hundred steps ask for five times the spline's
    // length, so the walk is also tried past the end.
    for (int step = 0; step < trialSteps; ++step) bezierSpline->Walk(walker, StepLength());
}

void SplineWalkerTest::OnDrawGizmos() {
    namespace Gizmos = Engine::Gizmos;
    constexpr float markRadius = 0.1F;
    constexpr float tolerance = 0.1F;
    SplineWalker walker = bezierSpline->GetStartWalker();
    for (int step = 0; step < nSteps; ++step) {
        const Vector3 from = walker.currentPos;
        if (step == currentStep) {
            Gizmos::SetColor(Engine::Colors::green);
            Gizmos::DrawWireSphere(from, 2 * markRadius);
        }
        Gizmos::SetColor(Engine::Colors::red);
        Gizmos::DrawWireSphere(from, markRadius);
        bezierSpline->Walk(walker, StepLength());
        Gizmos::DrawLine(from, walker.currentPos);
        // A straight line is never longer than the curve it cuts. With length 10 and 20 steps, a
        // step is 0.5, and a gap over 0.6 is logged.
        if (Engine::Distance(from, walker.currentPos) > StepLength() + tolerance)
            Engine::Log::Info("Error" + std::to_string(step));
    }
}

}  // namespace QuarnPlugins::Spline
