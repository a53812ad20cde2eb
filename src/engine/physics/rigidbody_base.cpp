/*
 * Keeps a rigid body in step with its place in the world. Being enabled and simulated gives it an
 * actor, and being dynamic as well puts it in the world's list of moving bodies, on which velocity
 * and forces depend. Lasting forces gather in two sums until the next step, which turns them into
 * velocity and clears them before the solver runs.
 */
#include "engine/physics/rigidbody_base.h"

#include "engine/physics/actor.h"
#include "engine/physics/checks.h"
#include "engine/physics/physics_world.h"

namespace Engine {
namespace {

const Vector3 gravity{0, -9.81F, 0};

}  // namespace

void RigidbodyBase::SetBodyType(BodyType value) {
    if (std::exchange(bodyType, value) != value) UpdateMotion();
}

void RigidbodyBase::SetSimulated(bool value) {
    simulated = value;
    // The lookup keeps out a running body that AddBody refused because its object had one already.
    SetInWorld(simulated && IsRunning() && World().BodyAtOrAbove(GetTransform()) == this);
}

Vector3 RigidbodyBase::LinearVelocity() const {
    return IsMoving() ? actor->Velocity() : Vector3();
}

void RigidbodyBase::SetLinearVelocity(const Vector3& velocity) {
    Checks::RequireSound(velocity, "the velocity");
    if (IsMoving()) actor->SetVelocity(velocity);
}

void RigidbodyBase::Push(const Vector3& amount, ForceMode mode,
                         const std::optional<Vector3>& point) {
    Checks::RequireSound(amount, "the force");
    if (point) Checks::RequireSound(*point, "the force's point");
    if (!IsMoving()) return;

    const bool ignoresMass = mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration;
    // Multiplied by the mass here because it is divided by it later: an acceleration of 3 on a
    // mass of 2 is stored as a force of 6, and gives 3 again.
    const Vector3 linear = ignoresMass ? amount * mass : amount;
    Vector3 angular;
    if (point) {
        World().Sync();  // for the centre of mass and the inertia
        angular = Cross(*point - actor->CenterOfMass(), linear);
    }

    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        force += linear;
        torque += angular;
    } else {
        actor->SetVelocity(actor->Velocity() + linear / mass);
        actor->AddAngularImpulse(angular);
    }
}

void RigidbodyBase::OnAfterRead() {
    constexpr float leastMass = 1e-6F;
    Checks::RequireSound(gravityScale, "gravityScale");
    // Has to come before the comparison, which a NaN would pass.
    Checks::RequireSound(mass, "mass");
    if (mass < leastMass) throw std::invalid_argument("mass must be positive");
}

void RigidbodyBase::OnEnable() {
    PhysicsBehaviour::OnEnable();
    World().AddBody(*this);
    SetInWorld(simulated);
    // Needed even when the body is not simulated: SetInWorld then returns early, yet the colliders
    // below have a new nearest body.
    MarkCollidersDirty(*GetTransform());
}

void RigidbodyBase::OnDisable() {
    SetInWorld(false);
    World().RemoveBody(*this);
    MarkCollidersDirty(*GetTransform());
    PhysicsBehaviour::OnDisable();
}

void RigidbodyBase::MarkDirty() {
    if (actor && !std::exchange(dirty, true)) World().Enqueue(*this);
}

void RigidbodyBase::Sync() {
    // The body may have left the world since it was queued.
    if (actor) actor->Sync();
}

void RigidbodyBase::SetInWorld(bool inWorld) {
    if (inWorld == (actor != nullptr)) return;
    if (inWorld) {
        actor = &OwnActor();
        actor->Enter();
        MarkCollidersDirty(*GetTransform());
    } else {
        std::exchange(actor, nullptr)->Leave();
    }
    UpdateMotion();
}

void RigidbodyBase::UpdateMotion() {
    const bool dynamic = actor && bodyType == BodyType::Dynamic;
    // Forces gathered under the old state are dropped, so none of them acts once the body is
    // dynamic again.
    force = torque = {};
    World().SetMoving(*this, dynamic);
    if (actor) actor->SetMotion({dynamic, freezeRotation, mass});
    MarkDirty();
}

void RigidbodyBase::ApplyForces(float seconds) {
    // Gravity is an acceleration already, so only the force is divided by the mass. At a scale of
    // 1, without force, a step of 0.02 lowers the y velocity by 0.1962.
    actor->SetVelocity(actor->Velocity() + (gravity * gravityScale + force / mass) * seconds);
    if (torque != Vector3()) actor->AddAngularImpulse(torque * seconds);
    force = torque = {};
}

void RigidbodyBase::WriteBack(std::uint64_t step) {
    // A body can be reached twice in a step, from the world's list and from a body below it. A
    // static one writes no pose, but still passes the call on to those above it.
    if (std::exchange(lastWrittenStep, step) == step) return;
    // Outer bodies first, or their moves would carry this one off the pose it is given.
    if (RigidbodyBase* outer = World().BodyAtOrAbove(GetTransform()->Parent())) {
        outer->WriteBack(step);
    }
    if (IsMoving()) actor->WriteBack();
}

void RigidbodyBase::MarkCollidersDirty(const Transform& root) {
    root.GetSceneObject()->ForEachBehaviour<ColliderBase>(
        [](ColliderBase& collider) { collider.MarkDirty(); });
    for (const Ref<Transform> child : root.Children()) MarkCollidersDirty(*child);
}

}  // namespace Engine
