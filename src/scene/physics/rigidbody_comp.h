/*
 * Holds the components that tie an entity to an engine body, and the serialized behaviours that
 * supply them. Both behaviours share one template, whose validation fills in the reference.
 */
#pragma once

#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/rigidbody.h"
#include "scene/binding/fill_from_object.h"
#include "scene/binding/serialized_component.h"

namespace Quarn::QuarnEcsIntegration::PhysicsIntegration {

/// An entity's 3D rigid body.
struct RigidbodyComp : IComponent {
    Ref<Engine::Rigidbody> rigidbody;

    bool operator==(const RigidbodyComp&) const = default;
    ENGINE_DESCRIBE(RigidbodyComp, (), rigidbody)
};

/// An entity's 2D rigid body.
struct Rigidbody2DComp : IComponent {
    Ref<Engine::Rigidbody2D> rigidbody;

    bool operator==(const Rigidbody2DComp&) const = default;
    ENGINE_DESCRIBE(Rigidbody2DComp, (), rigidbody)
};

// Comp must have a field named `rigidbody`.
template <class Comp>
class BasicRigidbodySerialized : public SerializedComponent<Comp> {
public:
    void OnValidate() override {
        // `this->` is needed because `component` comes from a base that depends on Comp, where an
        // unqualified name is not looked up.
        FillFromObject(this->component.rigidbody, *this, "Please attach a rigidbody");
    }
};

class RigidBodySerialized final : public BasicRigidbodySerialized<RigidbodyComp> {};
class Rigidbody2DSerialized final : public BasicRigidbodySerialized<Rigidbody2DComp> {};

}  // namespace Quarn::QuarnEcsIntegration::PhysicsIntegration
