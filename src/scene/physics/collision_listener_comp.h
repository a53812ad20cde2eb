#pragma once

#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/rigidbody.h"
#include "scene/binding/serialized_component.h"
#include "scene/physics/collision_listener_mono.h"

namespace Quarn::QuarnEcsIntegration::PhysicsIntegration {

// An entity with one of these two is told when its collisions begin and end.

struct CollisionListenerComp : IComponent {
    Ref<CollisionListenerMono> listenerMono;

    bool operator==(const CollisionListenerComp&) const = default;
};

struct CollisionListenerComp2D : IComponent {
    Ref<CollisionListenerMono2D> listenerMono;

    bool operator==(const CollisionListenerComp2D&) const = default;
};

// The events last one frame and list the reports in order of arrival. The list is on loan: a reader
// must not keep it.

struct OnCollisionEnterEventComp : IComponent {
    SharedList<Engine::Collision> collisions;

    bool operator==(const OnCollisionEnterEventComp&) const = default;
};

struct OnCollisionExitEventComp : IComponent {
    SharedList<Engine::Collision> collisions;

    bool operator==(const OnCollisionExitEventComp&) const = default;
};

struct OnCollisionEnterEventComp2D : IComponent {
    SharedList<Engine::Collision2D> collisions;

    bool operator==(const OnCollisionEnterEventComp2D&) const = default;
};

struct OnCollisionExitEventComp2D : IComponent {
    SharedList<Engine::Collision2D> collisions;

    bool operator==(const OnCollisionExitEventComp2D&) const = default;
};

/// Makes the entity hear the collisions of a body or, without one, of the colliders on and below
/// its object.
template <class Space, class Comp>
class BasicCollisionListenerSerialized : public SerializedComponent<Comp> {
public:
    Ref<typename Space::Rigidbody> rigidBody;

    ComponentValue GetComponentData(World& /*world*/) override {
        const Ref<SceneObject> object =
            rigidBody ? rigidBody->GetSceneObject() : this->GetSceneObject();
        const auto listenerMono = object->AddBehaviour<BasicCollisionListenerMono<Space>>();
        auto colliders = CollidersBelow<Space>(object);
        if (rigidBody) colliders.clear();
        forwarders.Place(colliders,
                         [&](auto& forwarder) { forwarder.collisionListenerMono = listenerMono; });
        return Comp{.listenerMono = listenerMono};
    }

    void OnValidate() override {
        const Ref<SceneObject> object = this->GetSceneObject();
        if (!rigidBody) rigidBody = object->GetBehaviourInChildren<typename Space::Rigidbody>();
    }

private:
    Forwarders<BasicCollisionListenerChildMono<Space>> forwarders;

    ENGINE_DESCRIBE(BasicCollisionListenerSerialized, (SerializedComponent<Comp>), rigidBody)
};

class CollisionListenerSerialized final
    : public BasicCollisionListenerSerialized<Engine::Space3D, CollisionListenerComp> {};
class CollisionListenerSerialized2D final
    : public BasicCollisionListenerSerialized<Engine::Space2D, CollisionListenerComp2D> {};

}  // namespace Quarn::QuarnEcsIntegration::PhysicsIntegration
