#pragma once

#include "scene/binding/i_on_inspector_gui.h"
#include "scene/binding/serialized_component.h"
#include "scene/ui/animator_listener_mono.h"

namespace Quarn::QuarnEcsIntegration::AnimatorIntegration {

/// An entity's animator. States and triggers are named by `Engine::Animator::StringToHash`.
struct AnimatorComp : IComponent {
    Ref<Engine::Animator> animator;
    Ref<AnimatorListenerMono> animatorListener;
    /// The events of the last frame, where `AnimationEventSystem` runs.
    std::shared_ptr<std::set<std::string>> animationEvents;

    void Play(int stateName) const { animator->Play(stateName); }
    void Play(int stateName, float nTime, int layer = 0) const {
        animator->Play(stateName, layer, nTime);
    }
    void CrossFade(int stateName, float normalizedTransitionDuration, int layer = 0) const {
        animator->CrossFade(stateName, normalizedTransitionDuration, layer);
    }
    float NormalizedTime(int layer = 0) const {
        return animator->CurrentState(layer).normalizedTime;
    }
    void SetTrigger(int triggerId) const { animator->SetTrigger(triggerId); }

    /// An event takes one listener: a second throws `std::invalid_argument`.
    void ListenEvent(const std::string& eventName,
                     AnimatorListenerMono::EventListener listener) const;

    void OnInspectorGUI() const {}

    bool operator==(const AnimatorComp&) const = default;
};
static_assert(IOnInspectorGUI<AnimatorComp>);

class AnimatorSerialized final : public SerializedComponent<AnimatorComp> {
public:
    Ref<Engine::Animator> animator;

    /// A view that is set up again keeps the `AnimatorListenerMono` of its first, emptied.
    ComponentValue GetComponentData(World& world) override;
    void OnValidate() override;

private:
    Ref<AnimatorListenerMono> made;  ///< not copied with the object, whose copy makes its own

    ENGINE_DESCRIBE(AnimatorSerialized, (SerializedComponent<AnimatorComp>), animator)
};

}  // namespace Quarn::QuarnEcsIntegration::AnimatorIntegration
