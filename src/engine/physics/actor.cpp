/*
 * Keeps a transform and its body in a solver at the same pose. `Sync` carries the pose in and
 * `WriteBack` carries it out, and both note it in `agreed`, so that the solver's own moves are not
 * taken for changes by the scene.
 */
#include "engine/physics/actor.h"

#include "engine/physics/checks.h"

namespace Engine {

void Actor::Enter() {
    motion = {};
    // Makes the next `Sync` set the pose even if the transform has not moved.
    agreed.reset();
    Create();
}

void Actor::Leave() {
    while (!colliders.empty()) {
        ColliderBase& collider = *colliders.back();
        Detach(collider);
        collider.MarkDirty();
    }
    Destroy();
}

void Actor::Detach(ColliderBase& collider) {
    RemoveShape(collider);
    std::erase(colliders, &collider);
    collider.actor = nullptr;
}

Matrix4 Actor::PlacementOf(const Matrix4& localToWorld) const {
    const Pose pose = Project(transform);
    Matrix4 moved = localToWorld;
    // The offset goes before the turn is undone: for an unturned body at x = 5, a collider at x =
    // 7 lands at 2.
    moved[3] -= Vector4(pose.position, 0);
    return pose.rotation == Quaternion() ? moved : glm::mat4_cast(Inverse(pose.rotation)) * moved;
}

void Actor::Sync() {
    const Pose pose = Project(transform);
    const bool sound = Checks::IsSound(pose.position) && Checks::IsSound(pose.rotation);
    if (sound && pose != agreed) {
        SetPose(pose);
        agreed = pose;
    }
    // Settles before throwing, so a bad pose does not hold up the other changes.
    Settle();
    if (!sound) throw std::invalid_argument("the pose is not finite, or is far too large");
}

void Actor::WriteBack() {
    const Pose pose = GetPose();
    const Pose before = Project(transform);
    // What the projection leaves out, such as a 2D body's depth, stays as it is.
    transform.SetPosition(pose.position + (transform.Position() - before.position));
    if (!motion.freezeRotation && pose.rotation != before.rotation) {
        // Applied as a difference, to keep what `Project` drops from the rotation.
        const Quaternion turn = pose.rotation * Inverse(before.rotation);
        transform.SetRotation(glm::normalize(turn * transform.Rotation()));
    }
    // Read back from the transform, since rounding may make it differ from `pose`.
    agreed = Project(transform);
}

void Actor::SetMotion(const Motion& value) {
    motion = value;
    OnMotionChanged();
}

}  // namespace Engine
