/*
 * Turns the reports collected by listener behaviours into event components that last from one
 * `PreUpdate` to the next. Inboxes are drained into pooled lists, which the events carry until
 * their removal, when the reset hooks return them to the pool.
 */
#pragma once

#include "scene/physics/collision_listener_comp.h"

namespace Quarn::QuarnEcsIntegration::PhysicsIntegration {

/// Replaces the last frame's collision events by those reported since.
template <class Space, class Listener, class Enter, class Exit>
class BasicCollisionSystem : public System {
public:
    // The two event hooks hold a plain `this`, so the system must live for as long as the world
    // may call them.
    void PreAwake() override {
        world->SetCustomReset<Listener>(CollisionListenerCustomReset);
        world->SetCustomReset<Enter>(
            std::bind_front(&BasicCollisionSystem::OnCollisionEnterEventCustomReset, this));
        world->SetCustomReset<Exit>(
            std::bind_front(&BasicCollisionSystem::OnCollisionExitCustomReset, this));
    }

    void PreUpdate() override {
        // Old events go first; removed after the loop, they would take the new ones with them.
        enterEvents.template RemoveComponentAll<Enter>();
        exitEvents.template RemoveComponentAll<Exit>();
        listeners.ForEach([this](Entity entity, Listener& listener) {
            if (!listener.listenerMono) return;
            Raise<Enter>(entity, listener.listenerMono->onCollisionEnter);
            Raise<Exit>(entity, listener.listenerMono->onCollisionExit);
        });
    }

private:
    using Report = Engine::BasicCollision<Space>;

    template <class Event>
    void Raise(Entity entity, std::vector<Report>& inbox) {
        // An event never carries an empty list: three enters and no exit give one `Enter` with
        // three reports and no `Exit`.
        if (!inbox.empty()) entity.AddComponent(Event{.collisions = listPool.Drain(inbox)});
    }

    static void CollisionListenerCustomReset(Listener& comp) {
        // The component lets go of the behaviour before it is destroyed, so a reset component
        // names none.
        Engine::Destroy(std::exchange(comp.listenerMono, nullptr));
    }
    void OnCollisionEnterEventCustomReset(Enter& comp) { listPool.Reclaim(comp.collisions); }
    void OnCollisionExitCustomReset(Exit& comp) { listPool.Reclaim(comp.collisions); }

    Filter<Listener> listeners;
    Filter<Enter> enterEvents;
    Filter<Exit> exitEvents;
    // Serves enter and exit events alike, as both carry the same report type.
    ReportListPool<Report> listPool;

    ENGINE_DESCRIBE(BasicCollisionSystem, (System), listeners, enterEvents, exitEvents)
};

class CollisionSystem final
    : public BasicCollisionSystem<Engine::Space3D, CollisionListenerComp, OnCollisionEnterEventComp,
                                  OnCollisionExitEventComp> {};
class CollisionSystem2D final
    : public BasicCollisionSystem<Engine::Space2D, CollisionListenerComp2D,
                                  OnCollisionEnterEventComp2D, OnCollisionExitEventComp2D> {};

}  // namespace Quarn::QuarnEcsIntegration::PhysicsIntegration
