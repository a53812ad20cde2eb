#pragma once

#include "scene/binding/transform_comp.h"
#include "scene/tween/tween_comp.h"

namespace Quarn::Tween {

/// Plays every entity's timelines on by the frame's time.
class TweenSystem final : public System {
public:
    void Update() override;

private:
    Filter<QuarnEcsIntegration::TransformComp, TweenComp> tweenFilter;

    ENGINE_DESCRIBE(TweenSystem, (System), tweenFilter)
};

}  // namespace Quarn::Tween
