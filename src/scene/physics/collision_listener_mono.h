/*
 * Gathers collision callbacks in two inboxes per listener, in order of arrival. Forwarders on
 * child objects hand their reports to the same collector, and the collision system empties both
 * inboxes in its `PreUpdate`.
 */
#pragma once

#include "scene/physics/contact_reports.h"

namespace Quarn::QuarnEcsIntegration::PhysicsIntegration {

/// Collects its object's collision reports until the collision system takes them.
template <class Space>
class BasicCollisionListenerMono final : public Behaviour,
                                         public Engine::BasicCollisionListener<Space> {
public:
    using Collision = Engine::BasicCollision<Space>;

    void OnCollisionEnter(const Collision& collision) override {
        onCollisionEnter.push_back(collision);
    }
    void OnCollisionExit(const Collision& collision) override {
        onCollisionExit.push_back(collision);
    }

    // Public because the collision system drains the lists in place. Draining clears them but
    // keeps their capacity, so later reports reuse the storage.
    std::vector<Collision> onCollisionEnter = NewInbox<Collision>();
    std::vector<Collision> onCollisionExit = NewInbox<Collision>();
};

/// Passes a child object's collision reports up, for as long as their collector exists.
template <class Space>
class BasicCollisionListenerChildMono final : public Behaviour,
                                              public Engine::BasicCollisionListener<Space> {
public:
    void OnCollisionEnter(const Engine::BasicCollision<Space>& collision) override {
        // A reset of the listener component destroys the collector but not its forwarders, so
        // reports can arrive here with nobody to take them; they are dropped.
        if (collisionListenerMono) collisionListenerMono->OnCollisionEnter(collision);
    }
    void OnCollisionExit(const Engine::BasicCollision<Space>& collision) override {
        if (collisionListenerMono) collisionListenerMono->OnCollisionExit(collision);
    }

    // Set on each setup of the view, also for a forwarder that is reused.
    Ref<BasicCollisionListenerMono<Space>> collisionListenerMono;
};

using CollisionListenerMono = BasicCollisionListenerMono<Engine::Space3D>;
using CollisionListenerMono2D = BasicCollisionListenerMono<Engine::Space2D>;
using CollisionListenerChildMono = BasicCollisionListenerChildMono<Engine::Space3D>;
using CollisionListenerChildMono2D = BasicCollisionListenerChildMono<Engine::Space2D>;

}  // namespace Quarn::QuarnEcsIntegration::PhysicsIntegration
