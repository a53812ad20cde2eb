/*
 * Keeps each transform's local pose as the source of truth and derives the world pose from it when
 * asked. Setters call `MarkStale`, which spreads down the tree and tells watchers; the next read
 * runs `Refresh`, which climbs to the ancestors first. `SetParent` also moves the transform
 * between sibling lists and lets the owner update its activity.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene.h"

namespace Engine {
namespace {

Vector3 Unscaled(Vector3 v, const Vector3& scale) {
    // A zero scale cannot be undone and gives 0: (6, 4, 5) by (2, 0, 1) becomes (3, 0, 5).
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

}  // namespace

Ref<SceneObject> Transform::GetSceneObject() const {
    return owner;
}

void Transform::SetLocalPosition(const Vector3& position) {
    // Watchers hear before the new value is stored, so they should only note the change and read
    // the pose later.
    if (position != localPosition) MarkStale();
    localPosition = position;
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (rotation != localRotation) MarkStale();
    localRotation = rotation;
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (scale != localScale) MarkStale();
    localScale = scale;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
    // A point at the transform's own position gives no direction, so the rotation stays.
    if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorld() * Vector4(local, 1));
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    return Vector3(LocalToWorld() * Vector4(local, 0));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // Undoes one level at a time from the root down, without inverting a matrix. Under an
    // unrotated parent at x = 10 with scale 2, world x = 14 becomes (14 - 10) / 2 = 2.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    return Unscaled(Inverse(localRotation) * (inParent - localPosition), localScale);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Inverse(Rotation()) * direction;
}

void Transform::SetParent(Ref<Transform> newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    if (newParent && newParent->IsWithin(this)) {
        throw std::invalid_argument('"' + owner->Name() + "\" cannot become its own descendant");
    }
    const WorldPose before = World();
    // Must run while `parent` and `outsideScene` still have their old values, since `Siblings`
    // uses them to find the list.
    std::erase(Siblings(), this);
    // Only roots keep this up to date, and this one may be about to become a root.
    owner->outsideScene = owner->IsTemplate();
    parent = newParent;
    Siblings().emplace_back(this);
    MarkStale();
    if (keepWorldPose) {
        // A world scale of 6 under a parent scaled by 2 gives a local 3.
        localScale = parent ? Unscaled(before.scale, parent->WorldScale()) : before.scale;
        SetPositionAndRotation(Vector3(before.matrix[3]), before.rotation);
    }
    OnParentChanged();
    // Last, so that behaviours woken by the move see the finished hierarchy and pose.
    owner->RefreshActivity();
}

bool Transform::IsWithin(Ref<Transform> ancestor) const {
    return ancestor == this || (parent && parent->IsWithin(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // The first child with a matching name decides: for "Model/Bar", a second "Model" is not tried
    // when the first has no "Bar".
    for (const Ref<Transform> child : children) {
        if (child->owner->Name() != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    watchers.push_back(&watcher);
}
void Transform::RemoveWatcher(TransformWatcher& watcher) {
    std::erase(watchers, &watcher);
}

void Transform::Refresh() const {
    world = {PoseMatrix(localPosition, localRotation, localScale), localRotation, localScale};
    if (const Transform* above = parent.Get()) {
        // May refresh the parent in turn, so a transform is never marked fresh below a stale one.
        const WorldPose& outer = above->World();
        world = {outer.matrix * world.matrix, outer.rotation * localRotation,
                 outer.scale * localScale};
    }
    stale = false;
}

void Transform::MarkStale() {
    // A stale transform has only stale ones below it, so the walk can stop here. This also keeps
    // watchers from being told again before the next read.
    if (stale) return;
    stale = true;
    for (TransformWatcher* watcher : watchers) watcher->OnTransformMoved();
    for (const Ref<Transform> child : children) child->MarkStale();
}

std::vector<Ref<Transform>>& Transform::Siblings() {
    if (parent) return parent->children;
    // A root's flag has to match the list that holds it, or it would be erased from the wrong one.
    return owner->outsideScene ? Scene::Current().templateRoots : Scene::Current().roots;
}

}  // namespace Engine
