#pragma once

#include "scene/binding/game_object_entity.h"

namespace Quarn::QuarnEcsIntegration {

/// Marks a method that the authoring-time reset calls. On a component type, the method returns the
/// type's authoring defaults.
struct OnResetAttribute {};

template <class T = void>
class SerializedComponent;

/// Base of the authoring behaviours that each give their object's entity one component.
template <>
class SerializedComponent<> : public Behaviour {
public:
    bool add = true;  ///< when cleared, set-up ignores this behaviour

    virtual ComponentValue GetComponentData(World& world) = 0;
    virtual int GetComponentId() const = 0;

    void Reset() final;

protected:
    /// Replaces a component by what its type's marked methods return.
    static void ApplyDefaults(const Engine::TypeInfo& type, void* component);

private:
    ENGINE_DESCRIBE(SerializedComponent, (Behaviour), add)
};

/// Authors a `T`. A named class may replace `GetComponentData` to finish the value at set-up.
template <class T>
class SerializedComponent : public SerializedComponent<> {
public:
    T component{};

    ComponentValue GetComponentData(World& /*world*/) override { return component; }
    int GetComponentId() const final { return Ecs::ComponentIdOf<T>(); }

    void CallCustomReset() { ApplyDefaults(Engine::TypeOf<T>(), &component); }

private:
    static void DescribeMore(Engine::TypeBuilder<SerializedComponent>& type) {
        type.template Mark<OnResetAttribute>("CallCustomReset");
    }

    ENGINE_DESCRIBE(SerializedComponent, (SerializedComponent<>), component, CallCustomReset)
};

}  // namespace Quarn::QuarnEcsIntegration
