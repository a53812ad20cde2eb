#include "lib/extensions/transform_extensions.h"

#include <queue>

namespace QuarnLib::TransformExtensions {

namespace {

using Engine::SceneObject;

/// Over a list made beforehand, so that the action may change the hierarchy.
void ForEachChild(const Transform& parent, const ObjectAction& action) {
    const std::vector children(parent.Children().begin(), parent.Children().end());
    for (const Ref<Transform> child : children) {
        if (child) action(child->GetSceneObject());
    }
}

template <class Walk>
std::vector<Ref<Transform>> Visited(Walk walk, const Transform& root) {
    std::vector<Ref<Transform>> visited;
    walk(root, [&](Ref<SceneObject> object) { visited.push_back(object->GetTransform()); });
    return visited;
}

Quaternion TurnedTowards(const Quaternion& from, const Quaternion& to, float degrees) {
    constexpr float alignedDot = 0.999999F;
    return std::abs(glm::dot(from, to)) > alignedDot ? to
                                                     : Engine::RotateTowards(from, to, degrees);
}

}  // namespace

void QrnReset(Transform& trans) {
    QrnResetLocal(trans);
    trans.SetPosition(Vector3(0));
}

void QrnResetLocal(Transform& transform) {
    transform.SetLocalPosition(Vector3(0));
    transform.SetLocalRotation(Quaternion());
    transform.SetLocalScale(Vector3(1));
}

Ref<Transform> QrnGetChildByName(const Transform& transform, std::string_view name) {
    for (const Ref<Transform> child : transform.Children()) {
        if (child->GetSceneObject()->Name() == name) return child;
        if (const Ref<Transform> below = QrnGetChildByName(*child, name)) return below;
    }
    return nullptr;
}

Ref<Transform> QrnEmptyChild(Transform& transform, std::string name) {
    return SceneObject::Create(std::move(name), &transform)->GetTransform();
}

void QrnActivateChildren(const Transform& trans) {
    ForEachChild(trans, [](Ref<SceneObject> child) { child->SetActive(true); });
}

void QrnDeactivateChildren(const Transform& trans) {
    ForEachChild(trans, [](Ref<SceneObject> child) { child->SetActive(false); });
}

void QrnDestroyChildren(const Transform& trans) {
    ForEachChild(trans, [](Ref<SceneObject> child) { Engine::Destroy(child); });
}

void QrnDestroyChildrenImmediate(const Transform& trans) {
    ForEachChild(trans, [](Ref<SceneObject> child) { Engine::DestroyImmediate(child); });
}

void QrnIterateHierarchyDepthFirst(const Transform& transform, const ObjectAction& action) {
    action(transform.GetSceneObject());
    ForEachChild(transform, [&](Ref<SceneObject> child) {
        QrnIterateHierarchyDepthFirst(*child->GetTransform(), action);
    });
}

void QrnIterateHierarchyBreadthFirst(const Transform& transform, const ObjectAction& action) {
    std::queue<Ref<SceneObject>> waiting;
    for (waiting.push(transform.GetSceneObject()); !waiting.empty(); waiting.pop()) {
        const Ref<SceneObject> object = waiting.front();
        if (object) action(object);
        if (!object) continue;  // the action may have destroyed it
        for (const Ref<Transform> child : object->GetTransform()->Children())
            waiting.push(child->GetSceneObject());
    }
}

std::vector<Ref<Transform>> QrnGetAllChildDepthFirst(const Transform& transform) {
    return Visited(QrnIterateHierarchyDepthFirst, transform);
}

std::vector<Ref<Transform>> QrnGetAllChildBreadthFirst(const Transform& transform) {
    return Visited(QrnIterateHierarchyBreadthFirst, transform);
}

void QrnMoveTowards(Transform& transform, const Vector3& targetPos, float distance) {
    transform.SetPosition(Engine::MoveTowards(transform.Position(), targetPos, distance));
}

void QrnMoveTowardsLocal(Transform& transform, const Vector3& targetPos, float distance) {
    transform.SetLocalPosition(Engine::MoveTowards(transform.LocalPosition(), targetPos, distance));
}

void QrnRotateTowards(Transform& transform, const Quaternion& targetRotation, float angle) {
    transform.SetRotation(TurnedTowards(transform.Rotation(), targetRotation, angle));
}

void QrnRotateTowardsLocal(Transform& transform, const Quaternion& targetRotation, float angle) {
    transform.SetLocalRotation(TurnedTowards(transform.LocalRotation(), targetRotation, angle));
}

void QrnScaleTowardLocal(Transform& transform, const Vector3& targetScale, float amount) {
    transform.SetLocalScale(Engine::MoveTowards(transform.LocalScale(), targetScale, amount));
}

}  // namespace QuarnLib::TransformExtensions
