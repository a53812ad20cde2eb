/*
 * Moves a Bullet rigid body together with the solids of its colliders. `origin` is the actor's
 * pose and the source for the rest: `FollowOrigin` derives from it the body's transform, which
 * Bullet keeps at the centre of mass, and the place of each solid. Changes to shapes or motion
 * only mark the mass as stale, and `Settle` works it out once for all of them.
 */
#include "engine/physics3d/actor3d.h"

#include <algorithm>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics3d/collider.h"
#include "engine/physics3d/world3d.h"

namespace Engine {
namespace {

const btVector3 zero(0, 0, 0);

}  // namespace

Actor3D::Actor3D(Transform& transform, World3D& world)
    : Actor(transform), world(world), body(0, nullptr, nullptr) {}

void Actor3D::Create() {
    OnMotionChanged();
}

void Actor3D::Destroy() {
    world.SetDynamic(*this, false);
}

void Actor3D::Advance(float seconds) {
    btTransform next;
    body.predictIntegratedTransform(seconds, next);
    // Goes back from the centre of mass to the actor's origin. With a local centre of (0,1,0), no
    // turn and a body that arrives at (0,5,0), the origin is (0,4,0).
    origin = btTransform(next.getBasis(), next * -localCenterOfMass);
    FollowOrigin();
}

void Actor3D::SetShape(ColliderBase& collider, const Matrix4& placement) {
    // Setting a shape replaces the old one. If nothing can be built, the collider is left without
    // a solid.
    RemoveShape(collider);
    auto& spatial = static_cast<Collider&>(collider);
    // The centre is applied before the placement, so the object's scale and turn act on it too.
    std::unique_ptr<Solid> solid = spatial.Build(glm::translate(placement, spatial.Center()));
    if (!solid) return;
    solid->collider = &spatial;
    solid->body = &body;
    solid->setWorldTransform(origin * solid->poseInActor);
    // Bullet multiplies the frictions of a pair; this makes it their geometric mean, as in 2D.
    solid->setFriction(std::sqrt(collider.Friction()));
    world.Collisions().addCollisionObject(solid.get());
    solids.push_back(std::move(solid));
}

void Actor3D::RemoveShape(const ColliderBase& collider) {
    // Set before the search, because `SetShape` relies on it even for a collider that has no solid
    // yet.
    massStale = true;
    const auto solid = std::ranges::find_if(
        solids, [&](const auto& candidate) { return candidate->collider == &collider; });
    if (solid == solids.end()) return;
    // The collision world holds a bare pointer, so the solid has to leave it before `erase`
    // destroys it.
    world.Collisions().removeCollisionObject(solid->get());
    solids.erase(solid);
}

void Actor3D::OnMotionChanged() {
    body.setLinearVelocity(zero);
    body.setAngularVelocity(zero);
    world.SetDynamic(*this, GetMotion().dynamic);
    massStale = true;
}

Pose Actor3D::Project(const Transform& from) const {
    return {from.Position(), glm::normalize(from.Rotation())};
}

Pose Actor3D::GetPose() const {
    return {FromBullet(origin.getOrigin()), FromBullet(origin.getRotation())};
}

void Actor3D::SetPose(const Pose& pose) {
    origin = ToBullet(pose.position, pose.rotation);
    FollowOrigin();
}

// `UpdateMass` may shift the local centre of mass, so the body has to be placed afresh from the
// unchanged origin.
void Actor3D::Settle() {
    if (!std::exchange(massStale, false)) return;
    UpdateMass();
    FollowOrigin();
}

// The mass is taken to fill the box around the solid colliders.
void Actor3D::UpdateMass() {
    std::optional<Bounds> around;
    for (const auto& solid : solids) {
        if (solid->collider->IsTrigger()) continue;
        Probe3D::Box box;
        // Measured in the actor's space, so the result does not depend on where the actor is.
        // Solids that reach from -0.5 to 0.5 and from 3.5 to 4.5 along x put the centre of mass at
        // x = 2.
        solid->getCollisionShape()->getAabb(solid->poseInActor, box.min, box.max);
        const Bounds bounds = Bounds::FromMinMax(FromBullet(box.min), FromBullet(box.max));
        if (around) {
            around->Encapsulate(bounds);
        } else {
            around = bounds;
        }
    }
    const Bounds bounds = around.value_or(Bounds{Vector3(0), Vector3(1)});
    // Bullet takes a mass of zero for a body that nothing can push.
    const float mass = GetMotion().dynamic ? GetMotion().mass : 0;
    btVector3 inertia = zero;
    // Inertia left at zero becomes an inverse inertia of zero, so no torque turns the body.
    if (!GetMotion().freezeRotation) {
        btBoxShape(ToBullet(bounds.Extents())).calculateLocalInertia(mass, inertia);
    }
    localCenterOfMass = ToBullet(bounds.center);
    body.setMassProps(mass, inertia);
}

void Actor3D::FollowOrigin() {
    body.setCenterOfMassTransform(btTransform(origin.getBasis(), origin * localCenterOfMass));
    for (const auto& solid : solids) {
        solid->setWorldTransform(origin * solid->poseInActor);
        world.UpdateBounds(*solid);
    }
}

Vector3 Actor3D::Velocity() const {
    return FromBullet(body.getLinearVelocity());
}

void Actor3D::SetVelocity(const Vector3& velocity) {
    body.setLinearVelocity(ToBullet(velocity));
}

Vector3 Actor3D::CenterOfMass() const {
    return FromBullet(body.getCenterOfMassPosition());
}

void Actor3D::AddAngularImpulse(const Vector3& impulse) {
    body.applyTorqueImpulse(ToBullet(impulse));
}

}  // namespace Engine
