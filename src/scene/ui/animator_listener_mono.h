#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "scene/vocabulary.h"

namespace Quarn::QuarnEcsIntegration {

/// Sits beside an animator and passes on its clips' events and its inverse-kinematics pass.
class AnimatorListenerMono final : public Behaviour, public Engine::InverseKinematicsHandler {
public:
    using IKListener = std::function<void(int layerIndex)>;
    using EventListener = std::function<void()>;

    AnimatorListenerMono() { ikListeners.reserve(2); }

    /// Clips call this by its name, with the name of the event.
    void HandleEvent(const std::string& eventName);

    std::vector<IKListener> ikListeners;
    std::map<std::string, EventListener> eventListeners;
    std::set<std::string> animationEvents;  ///< those seen since they were last collected

private:
    void OnAnimatorIk(int layer) override;

    ENGINE_DESCRIBE(AnimatorListenerMono, (Behaviour), HandleEvent)
};

}  // namespace Quarn::QuarnEcsIntegration
