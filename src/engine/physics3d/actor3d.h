#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/actor.h"
#include "engine/physics3d/solid.h"

namespace Engine {

class World3D;

/// A Bullet body without a shape of its own, which carries one solid for each collider. Kept apart
/// like this, each collider has its own layer, friction and contacts.
class Actor3D final : public Actor {
public:
    Actor3D(Transform& transform, World3D& world);

    btRigidBody& Body() { return body; }
    /// Moves the body on at its velocity.
    void Advance(float seconds);

    void SetShape(ColliderBase& collider, const Matrix4& placement) override;
    /// Nothing to do: the world asks for the layers at every step.
    void Refilter(const ColliderBase& /*collider*/) override {}
    Vector3 Velocity() const override;
    void SetVelocity(const Vector3& velocity) override;
    Vector3 CenterOfMass() const override;
    void AddAngularImpulse(const Vector3& impulse) override;

private:
    void Create() override;
    void Destroy() override;
    void RemoveShape(const ColliderBase& collider) override;
    void OnMotionChanged() override;
    Pose Project(const Transform& from) const override;
    Pose GetPose() const override;
    void SetPose(const Pose& pose) override;
    void Settle() override;

    void UpdateMass();
    /// Brings the solids, and the body that Bullet holds by its centre of mass, after `origin`.
    void FollowOrigin();

    World3D& world;
    btRigidBody body;
    std::vector<std::unique_ptr<Solid>> solids;
    btTransform origin = btTransform::getIdentity();
    btVector3 localCenterOfMass{0, 0, 0};
    bool massStale = true;
};

}  // namespace Engine
