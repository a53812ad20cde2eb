/*
 * Builds an entity's animator component and registers callbacks for named animation events.
 * `GetComponentData` puts a listener on the animator's own object and shares it with the
 * component, along with a fresh event set; `ListenEvent` then adds to that listener's map. The
 * listener can outlive one set-up, so what was registered in it is cleared before reuse.
 */
#include "scene/ui/animator_comp.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace Quarn::QuarnEcsIntegration::AnimatorIntegration {

void AnimatorComp::ListenEvent(const std::string& eventName,
                               // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved
                               AnimatorListenerMono::EventListener listener) const {
    // `try_emplace` leaves an existing entry alone, so the first listener stays registered when
    // this throws.
    if (!animatorListener->eventListeners.try_emplace(eventName, std::move(listener)).second) {
        throw std::invalid_argument("the animation event \"" + eventName +
                                    "\" already has a listener");
    }
}

ComponentValue AnimatorSerialized::GetComponentData(World& /*world*/) {
    if (!animator) {
        Engine::Log::Error("Please attach an animator to , " + GetSceneObject()->Name() +
                           "'s view");
        return component;
    }
    // The listener is reused only while the animator sits on the same object; for an animator
    // elsewhere a new one is added there.
    if (made && made->GetSceneObject() == animator->GetSceneObject()) {
        made->ikListeners.clear();
        made->eventListeners.clear();
        made->animationEvents.clear();
    } else {
        made = animator->GetSceneObject()->AddBehaviour<AnimatorListenerMono>();
    }
    // Copies of the component share this one set through the pointer.
    component = {.animator = animator,
                 .animatorListener = made,
                 .animationEvents = std::make_shared<std::set<std::string>>()};
    return component;
}

void AnimatorSerialized::OnValidate() {
    if (!animator) animator = GetSceneObject()->GetBehaviourInChildren<Engine::Animator>();
}

}  // namespace Quarn::QuarnEcsIntegration::AnimatorIntegration
