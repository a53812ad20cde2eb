#pragma once

#include "scene/ui/animator_comp.h"

namespace Quarn::QuarnEcsIntegration::AnimatorIntegration {

/// Gives each `AnimatorComp` the animation events that were fired since the previous update.
class AnimationEventSystem final : public System {
public:
    void PreUpdate() override;

private:
    Filter<AnimatorComp> animatorFilter;

    ENGINE_DESCRIBE(AnimationEventSystem, (System), animatorFilter)
};

}  // namespace Quarn::QuarnEcsIntegration::AnimatorIntegration
