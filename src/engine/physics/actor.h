#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider_base.h"

namespace Engine {

/// A place and a turn in the world, without scale.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    bool operator==(const Pose&) const = default;
};

/// How an actor answers to pushes.
struct Motion {
    bool dynamic = false;
    bool freezeRotation = false;
    float mass = 1;
};

/// One body of a solver, with the shapes of the colliders attached to it. It stands for a rigid
/// body, or for a collider that has none. It begins static and at rest each time it enters.
class Actor {
public:
    explicit Actor(Transform& transform) : transform(transform) {}
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    virtual ~Actor() = default;

    Transform& GetTransform() const { return transform; }

    void Enter();
    /// Its colliders then look for another actor.
    void Leave();

    void Attach(ColliderBase& collider) { colliders.push_back(&collider); }
    void Detach(ColliderBase& collider);
    /// The matrix that takes a space of the scene into this actor's own.
    Matrix4 PlacementOf(const Matrix4& localToWorld) const;

    /// Takes the transform's pose if that has changed, and settles what else was changed. Throws
    /// `std::invalid_argument` on a pose that is not finite, and stays where it was.
    void Sync();
    /// Gives the transform the pose that the solver has come to.
    void WriteBack();

    /// Gives an attached collider its shape, or a new one.
    virtual void SetShape(ColliderBase& collider, const Matrix4& placement) = 0;
    /// The collider is on another layer.
    virtual void Refilter(const ColliderBase& collider) = 0;

    /// Becoming static zeroes the velocity.
    void SetMotion(const Motion& value);
    virtual Vector3 Velocity() const = 0;
    virtual void SetVelocity(const Vector3& velocity) = 0;
    virtual Vector3 CenterOfMass() const = 0;
    virtual void AddAngularImpulse(const Vector3& impulse) = 0;

protected:
    const Motion& GetMotion() const { return motion; }

private:
    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual void RemoveShape(const ColliderBase& collider) = 0;
    virtual void OnMotionChanged() = 0;
    /// As much of the transform's pose as this space can express.
    virtual Pose Project(const Transform& from) const = 0;
    virtual Pose GetPose() const = 0;
    virtual void SetPose(const Pose& pose) = 0;
    /// Works out, once for all changes since the last time, what depends on shapes and motion.
    virtual void Settle() = 0;

    Transform& transform;
    std::vector<ColliderBase*> colliders;
    Motion motion;
    std::optional<Pose> agreed;  ///< the transform's pose when it last matched the solver's
};

}  // namespace Engine
