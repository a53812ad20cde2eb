/*
 * Replaces the event names in an animator component's set with those its listener has gathered
 * since the last pass.
 */
#include "scene/ui/animation_event_system.h"

namespace Quarn::QuarnEcsIntegration::AnimatorIntegration {

void AnimationEventSystem::PreUpdate() {
    animatorFilter.ForEach([](AnimatorComp& comp) {
        if (!comp.animationEvents) return;
        comp.animationEvents->clear();
        // Swapping after the clear hands the listener an empty set to fill.
        if (comp.animatorListener)
            comp.animationEvents->swap(comp.animatorListener->animationEvents);
    });
}

}  // namespace Quarn::QuarnEcsIntegration::AnimatorIntegration
