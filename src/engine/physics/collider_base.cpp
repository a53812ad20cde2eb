/*
 * Changes to a collider mostly just mark it dirty and queue it in its world; `Sync` then does the
 * work. It finds the body, moves the collider to that body's actor or to its own, and hands over
 * the shape only if the shape or its placement has changed.
 */
#include "engine/physics/collider_base.h"

#include "engine/physics/actor.h"
#include "engine/physics/checks.h"
#include "engine/physics/physics_world.h"

namespace Engine {
namespace {

/// Whether two placements differ by no more than the rounding of a body's move.
bool Alike(const Matrix4& a, const Matrix4& b) {
    constexpr float rounding = 1e-4F;
    float difference = 0;
    for (int column = 0; column < Matrix4::length(); ++column) {
        difference += SqrMagnitude(a[column] - b[column]);
    }
    // Compares squares: one entry off by 0.00005 gives 2.5e-9, below 1e-8, and the shape stays;
    // off by 0.0002 gives 4e-8 and it is made anew.
    return difference < rounding * rounding;
}

}  // namespace

Ref<RigidbodyBase> ColliderBase::Body() const {
    return World().BodyAtOrAbove(GetTransform());
}

bool ColliderBase::Meets(const ColliderBase& other) const {
    return Layers::MetBy(layer).Contains(other.layer);
}

void ColliderBase::OnAfterRead() {
    Checks::RequireSize(friction, "friction");
    Validate();
}

void ColliderBase::InvalidateShape() {
    shapeStale = true;
    MarkDirty();
}

void ColliderBase::OnEnable() {
    PhysicsBehaviour::OnEnable();
    layer = GetSceneObject()->Layer();
    serial = World().NextSerial();
    MarkDirty();
}

void ColliderBase::OnDisable() {
    Detach();
    PhysicsBehaviour::OnDisable();
}

void ColliderBase::OnLayerChanged() {
    layer = GetSceneObject()->Layer();
    if (actor) actor->Refilter(*this);
}

void ColliderBase::MarkDirty() {
    // `IsRunning` comes first, so the flag is not set without queueing. Once set, it prevents a
    // second entry in the queue.
    if (IsRunning() && !std::exchange(dirty, true)) World().Enqueue(*this);
}

void ColliderBase::Sync() {
    const Ref<Transform> transform = GetTransform();
    // Read in every case: the transform reports its next move only once it has been read.
    const Matrix4& localToWorld = transform->LocalToWorld();
    RigidbodyBase* body = World().BodyAtOrAbove(transform);
    if (!Checks::IsSound(localToWorld)) {
        // Leaves the world rather than staying at an outdated place; a later `Sync` with a sound
        // pose attaches it again.
        Detach();
        throw std::invalid_argument("the pose is not finite, or is far too large");
    }
    Attach(body);
    if (!actor) return;

    const Matrix4 current = actor->PlacementOf(localToWorld);
    if (shapeStale || !Alike(current, placement)) {
        shapeStale = false;
        placement = current;
        actor->SetShape(*this, placement);
        // A body's actor is left for the body to settle, while a collider's own actor is synced
        // right here.
        if (body) body->MarkDirty();
    }
    if (!body) actor->Sync();
}

// Leaves the old actor before entering the new one. The shape is marked stale because the new
// actor has none for this collider yet, even if the placement is unchanged.
void ColliderBase::Attach(RigidbodyBase* body) {
    Actor* target = body ? body->actor : &OwnActor();
    if (target == actor) return;
    Detach();
    if (!target) return;
    if (!body) target->Enter();
    actor = target;
    actor->Attach(*this);
    shapeStale = true;
}

void ColliderBase::Detach() {
    // Copied because `Actor::Detach` clears the member. The collider's own actor then leaves the
    // world, but a body's actor stays and its body is marked to settle without this shape.
    Actor* former = actor;
    if (!former) return;
    former->Detach(*this);
    if (Owns(former)) {
        former->Leave();
    } else if (RigidbodyBase* body = World().BodyAtOrAbove(&former->GetTransform())) {
        body->MarkDirty();
    }
}

}  // namespace Engine
