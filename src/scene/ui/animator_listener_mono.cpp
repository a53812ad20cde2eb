/*
 * Records animation events by name, calls the callbacks registered for them, and forwards each
 * inverse-kinematics pass to its listeners.
 */
#include "scene/ui/animator_listener_mono.h"

namespace Quarn::QuarnEcsIntegration {

void AnimatorListenerMono::HandleEvent(const std::string& eventName) {
    // Recorded even without a callback; a name fired twice between collections is kept once.
    animationEvents.insert(eventName);
    const auto found = eventListeners.find(eventName);
    if (found != eventListeners.end() && found->second) found->second();
}

void AnimatorListenerMono::OnAnimatorIk(int layer) {
    for (const IKListener& listener : ikListeners) {
        if (listener) listener(layer);
    }
}

}  // namespace Quarn::QuarnEcsIntegration
