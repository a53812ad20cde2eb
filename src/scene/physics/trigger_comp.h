#pragma once

#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/rigidbody.h"
#include "scene/binding/serialized_component.h"
#include "scene/physics/trigger_mono.h"

namespace Quarn::QuarnEcsIntegration::PhysicsIntegration {

// An entity with one of these two is told what enters and leaves its triggers.

struct TriggerComp : IComponent {
    Ref<TriggerMono> triggerMono;

    bool operator==(const TriggerComp&) const = default;
};

struct TriggerComp2D : IComponent {
    Ref<TriggerMono2D> triggerMono;

    bool operator==(const TriggerComp2D&) const = default;
};

// The events last one frame and list the other colliders in order of arrival. The list is on loan:
// a reader must not keep it.

struct TriggerEnteredEventComp : IComponent {
    SharedList<Ref<Engine::Collider>> colliders;

    bool operator==(const TriggerEnteredEventComp&) const = default;
};

struct TriggerExitEventComp : IComponent {
    SharedList<Ref<Engine::Collider>> colliders;

    bool operator==(const TriggerExitEventComp&) const = default;
};

struct TriggerEnteredEventComp2D : IComponent {
    SharedList<Ref<Engine::Collider2D>> colliders;

    bool operator==(const TriggerEnteredEventComp2D&) const = default;
};

struct TriggerExitEventComp2D : IComponent {
    SharedList<Ref<Engine::Collider2D>> colliders;

    bool operator==(const TriggerExitEventComp2D&) const = default;
};

/// Makes the entity hear the triggers on and below its object.
template <class Space, class Comp>
class BasicTriggerSerialized : public SerializedComponent<Comp> {
public:
    ComponentValue GetComponentData(World& /*world*/) override {
        const Ref<SceneObject> object = this->GetSceneObject();
        const auto triggerMono = object->AddBehaviour<BasicTriggerMono<Space>>();
        auto triggers = CollidersBelow<Space>(object);
        std::erase_if(triggers, [](const auto& other) { return !other->IsTrigger(); });
        // A body hears all its colliders by itself.
        if (object->GetBehaviour<typename Space::Rigidbody>()) triggers.clear();
        forwarders.Place(triggers, [&](auto& forwarder) { forwarder.triggerMono = triggerMono; });
        return Comp{.triggerMono = triggerMono};
    }

private:
    Forwarders<BasicTriggerChildMono<Space>> forwarders;
};

class TriggerSerialized final : public BasicTriggerSerialized<Engine::Space3D, TriggerComp> {};
class TriggerSerialized2D final : public BasicTriggerSerialized<Engine::Space2D, TriggerComp2D> {};

}  // namespace Quarn::QuarnEcsIntegration::PhysicsIntegration
