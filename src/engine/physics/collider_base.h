#pragma once

#include <cstdint>

#include "engine/physics/physics_behaviour.h"

namespace Engine {

class RigidbodyBase;

/// A shape in the physics, on its object's layer. It belongs to the nearest rigid body at or above
/// its object; without one it is static. It follows its transform, mirrored or not, and is absent
/// while it is scaled to nothing.
///
/// Setters throw `std::invalid_argument` on a negative size or a value that is not finite.
class ColliderBase : public PhysicsBehaviour {
public:
    /// A trigger reports what enters it and stops nothing.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { Reshape(isTrigger, value); }

    float Friction() const { return friction; }

    /// The nearest running body of the collider's own space, at or above its object.
    Ref<RigidbodyBase> Body() const;

    /// For the worlds: the object's layer, without the way through the object.
    int Layer() const { return layer; }
    /// For the worlds: whether the layers of the two meet.
    bool Meets(const ColliderBase& other) const;
    /// For the worlds: null while the collider is out of the world.
    const Actor* GetActor() const { return actor; }

protected:
    /// Throws `std::invalid_argument` when the fields describe no shape.
    virtual void Validate() const = 0;
    void OnAfterRead();
    void InvalidateShape();

    /// Sets a field that the shape depends on, unless `Validate` refuses the value.
    template <class T>
    void Reshape(T& field, T value) {
        if (field == value) return;
        std::swap(field, value);
        try {
            Validate();
        } catch (...) {
            std::swap(field, value);
            throw;
        }
        InvalidateShape();
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Actor;
    friend class ContactLog;
    template <class Collider>
    friend class Hits;
    friend class PhysicsWorld;
    friend class RigidbodyBase;

    void OnTransformMoved() override { MarkDirty(); }
    void OnLayerChanged() override;
    void MarkDirty();

    /// Brings the shape in the world up to date with the scene.
    void Sync();
    void Attach(RigidbodyBase* body);
    void Detach();

    bool isTrigger = false;
    float friction = 0.4F;

    bool dirty = false;
    bool shapeStale = true;
    int layer = 0;
    Actor* actor = nullptr;
    Matrix4 placement;            ///< from the collider's space to its actor's
    std::uint64_t serial = 0;     ///< new each time it is switched on, which begins contacts anew
    std::uint64_t lastQuery = 0;  ///< the last one to have reported it

    ENGINE_DESCRIBE(ColliderBase, (Behaviour), isTrigger, friction)
};

}  // namespace Engine
