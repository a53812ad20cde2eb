#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/physics_behaviour.h"
#include "engine/physics/space.h"

namespace Engine {

enum class BodyType {
    Dynamic,  ///< moved by the simulation, which writes its pose to the transform after each step
    Static,   ///< moved only through its transform
};
ENGINE_DESCRIBE_ENUM(BodyType, Dynamic, Static)

/// A force and an acceleration act over the next step, the other two at once.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };
ENGINE_DESCRIBE_ENUM(ForceMode, Force, Impulse, VelocityChange, Acceleration)

/// Moves its object, with the colliders on and below it, as one. Setting the transform's pose keeps
/// the velocity. Only a running, simulated, dynamic body has a velocity and takes forces; it
/// forgets both when it stops being one.
///
/// Setters throw `std::invalid_argument` on a value that is not finite.
class RigidbodyBase : public PhysicsBehaviour {
public:
    BodyType GetBodyType() const { return bodyType; }
    void SetBodyType(BodyType value);

    /// A body that is not simulated is out of the world, and so are its colliders.
    void SetSimulated(bool value);

    Quaternion Rotation() const { return GetTransform()->Rotation(); }
    void SetRotation(const Quaternion& rotation) { GetTransform()->SetRotation(rotation); }

protected:
    Vector3 LinearVelocity() const;
    void SetLinearVelocity(const Vector3& velocity);
    /// Without a point it acts at the centre of mass.
    void Push(const Vector3& amount, ForceMode mode, const std::optional<Vector3>& point);

    void OnAfterRead();
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ColliderBase;
    friend class PhysicsWorld;

    void OnTransformMoved() override { MarkDirty(); }
    void MarkDirty();
    void Sync();
    bool IsMoving() const { return movingIndex.has_value(); }
    void SetInWorld(bool inWorld);
    void UpdateMotion();
    void ApplyForces(float seconds);
    void WriteBack(std::uint64_t step);
    static void MarkCollidersDirty(const Transform& root);

    BodyType bodyType = BodyType::Dynamic;
    bool simulated = true;
    bool freezeRotation = false;
    float mass = 1;  ///< independent of the shapes
    float gravityScale = 1;

    bool dirty = false;
    Actor* actor = nullptr;                  ///< while in the world
    std::optional<std::size_t> movingIndex;  ///< in the world's list of dynamic bodies
    std::uint64_t lastWrittenStep = 0;
    Vector3 force;
    Vector3 torque;

    ENGINE_DESCRIBE(RigidbodyBase, (Behaviour), bodyType, simulated, freezeRotation, mass,
                    gravityScale)
};

/// A rigid body's motion, in the vectors of its space.
template <class Space>
class BasicRigidbody : public RigidbodyBase {
public:
    using Vector = typename Space::Vector;

    Vector Position() const { return Vector(GetTransform()->Position()); }
    /// A 2D body keeps its z.
    void SetPosition(const Vector& position) {
        Vector3 world = GetTransform()->Position();
        for (int axis = 0; axis < Vector::length(); ++axis) world[axis] = position[axis];
        GetTransform()->SetPosition(world);
    }

    Vector Velocity() const { return Vector(LinearVelocity()); }
    void SetVelocity(const Vector& velocity) { SetLinearVelocity(ToVector3(velocity)); }

    void AddForce(const Vector& amount, ForceMode mode = ForceMode::Force) {
        Push(ToVector3(amount), mode, std::nullopt);
    }
    /// At a point of the world, so that it turns the body too.
    void AddForceAtPosition(const Vector& amount, const Vector& point,
                            ForceMode mode = ForceMode::Force) {
        Push(ToVector3(amount), mode, ToVector3(point));
    }
};

}  // namespace Engine
