#pragma once

#include "scene/physics/contact_reports.h"

namespace Quarn::QuarnEcsIntegration::PhysicsIntegration {

/// Collects its object's trigger reports until the trigger system takes them.
template <class Space>
class BasicTriggerMono final : public Behaviour, public Engine::BasicTriggerListener<Space> {
public:
    using Other = Ref<typename Space::Collider>;

    void OnTriggerEnter(Other other) override { enteredColliders.push_back(other); }
    void OnTriggerExit(Other other) override { exitedColliders.push_back(other); }

    std::vector<Other> enteredColliders = NewInbox<Other>();
    std::vector<Other> exitedColliders = NewInbox<Other>();
};

/// Passes a child object's trigger reports up, for as long as their collector exists.
template <class Space>
class BasicTriggerChildMono final : public Behaviour, public Engine::BasicTriggerListener<Space> {
public:
    void OnTriggerEnter(Ref<typename Space::Collider> other) override {
        if (triggerMono) triggerMono->OnTriggerEnter(other);
    }
    void OnTriggerExit(Ref<typename Space::Collider> other) override {
        if (triggerMono) triggerMono->OnTriggerExit(other);
    }

    Ref<BasicTriggerMono<Space>> triggerMono;
};

using TriggerMono = BasicTriggerMono<Engine::Space3D>;
using TriggerMono2D = BasicTriggerMono<Engine::Space2D>;
using TriggerChildMono = BasicTriggerChildMono<Engine::Space3D>;
using TriggerChildMono2D = BasicTriggerChildMono<Engine::Space2D>;

}  // namespace Quarn::QuarnEcsIntegration::PhysicsIntegration
