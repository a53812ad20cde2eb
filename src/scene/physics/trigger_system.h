/*
 * Turns the colliders that trigger behaviours have gathered into event components. PreAwake
 * installs the reset hooks, and each PreUpdate then clears the old events and drains the inboxes
 * of the entities with a Trigger into new ones. Entered and exit events borrow their lists from
 * one pool, and the hooks give them back to it.
 */
#pragma once

#include "scene/physics/trigger_comp.h"

namespace Quarn::QuarnEcsIntegration::PhysicsIntegration {

/// Replaces the last frame's trigger events by those reported since.
template <class Space, class Trigger, class Entered, class Exit>
class BasicTriggerSystem : public System {
public:
    void PreAwake() override {
        world->SetCustomReset<Trigger>(TriggerCustomReset);
        // The event hooks need this system's pool, so they are bound to `this`, and the system
        // must live as long as the world may call them. The hook for Trigger uses no member and is
        // static.
        world->SetCustomReset<Entered>(
            std::bind_front(&BasicTriggerSystem::TriggerEnteredCustomReset, this));
        world->SetCustomReset<Exit>(
            std::bind_front(&BasicTriggerSystem::TriggerExitCustomReset, this));
    }

    void PreUpdate() override {
        // Removal comes before raising; the other way round it would take away the new events as
        // well.
        triggerEnteredEvents.template RemoveComponentAll<Entered>();
        triggerExitEvents.template RemoveComponentAll<Exit>();
        triggers.ForEach([this](Entity entity, Trigger& trigger) {
            if (!trigger.triggerMono) return;
            Raise<Entered>(entity, trigger.triggerMono->enteredColliders);
            Raise<Exit>(entity, trigger.triggerMono->exitedColliders);
        });
    }

private:
    using Report = Ref<typename Space::Collider>;

    template <class Event>
    void Raise(Entity entity, std::vector<Report>& inbox) {
        // An empty inbox raises nothing, so two enters and no exit give one Entered event with two
        // colliders and no Exit event.
        if (!inbox.empty()) entity.AddComponent(Event{.colliders = listPool.Drain(inbox)});
    }

    static void TriggerCustomReset(Trigger& comp) {
        // The exchange empties the field, so the component keeps no reference to the behaviour
        // that is being destroyed.
        Engine::Destroy(std::exchange(comp.triggerMono, nullptr));
    }
    void TriggerEnteredCustomReset(Entered& comp) { listPool.Reclaim(comp.colliders); }
    void TriggerExitCustomReset(Exit& comp) { listPool.Reclaim(comp.colliders); }

    Filter<Trigger> triggers;
    Filter<Entered> triggerEnteredEvents;
    Filter<Exit> triggerExitEvents;
    ReportListPool<Report> listPool;

    ENGINE_DESCRIBE(BasicTriggerSystem, (System), triggers, triggerEnteredEvents, triggerExitEvents)
};

class TriggerSystem final
    : public BasicTriggerSystem<Engine::Space3D, TriggerComp, TriggerEnteredEventComp,
                                TriggerExitEventComp> {};
class TriggerSystem2D final
    : public BasicTriggerSystem<Engine::Space2D, TriggerComp2D, TriggerEnteredEventComp2D,
                                TriggerExitEventComp2D> {};

}  // namespace Quarn::QuarnEcsIntegration::PhysicsIntegration
