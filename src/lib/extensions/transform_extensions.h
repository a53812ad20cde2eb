#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "lib/vocabulary.h"

/// Walks and edits a transform's hierarchy, and changes its pose a step or an axis at a time.
namespace QuarnLib::TransformExtensions {

using Engine::Ref, Engine::Transform;
using ObjectAction = std::function<void(Ref<Engine::SceneObject>)>;

/// Like `QrnResetLocal`, but the position is the world's origin.
void QrnReset(Transform& trans);
void QrnResetLocal(Transform& transform);

/// The first descendant of that name, depth first, or null.
Ref<Transform> QrnGetChildByName(const Transform& transform, std::string_view name);
Ref<Transform> QrnEmptyChild(Transform& transform, std::string name);

// The direct children.
void QrnActivateChildren(const Transform& trans);
void QrnDeactivateChildren(const Transform& trans);
void QrnDestroyChildren(const Transform& trans);
void QrnDestroyChildrenImmediate(const Transform& trans);

// Each starts with the transform itself, and reads an object's children after visiting it.
void QrnIterateHierarchyDepthFirst(const Transform& transform, const ObjectAction& action);
void QrnIterateHierarchyBreadthFirst(const Transform& transform, const ObjectAction& action);
std::vector<Ref<Transform>> QrnGetAllChildDepthFirst(const Transform& transform);
std::vector<Ref<Transform>> QrnGetAllChildBreadthFirst(const Transform& transform);

/// The first `T` of each descendant, breadth first.
template <class T>
std::vector<Ref<T>> QrnGetComponentsInChildOnly(const Transform& transform) {
    std::vector<Ref<T>> found;
    QrnIterateHierarchyBreadthFirst(transform, [&](Ref<Engine::SceneObject> object) {
        if (object == transform.GetSceneObject()) return;
        if (const Ref<T> behaviour = object->GetBehaviour<T>()) found.push_back(behaviour);
    });
    return found;
}

// A step never passes its target; a negative one leads away from it. Angles are degrees.
void QrnMoveTowards(Transform& transform, const Vector3& targetPos, float distance);
void QrnMoveTowardsLocal(Transform& transform, const Vector3& targetPos, float distance);
void QrnRotateTowards(Transform& transform, const Quaternion& targetRotation, float angle);
void QrnRotateTowardsLocal(Transform& transform, const Quaternion& targetRotation, float angle);
void QrnScaleTowardLocal(Transform& transform, const Vector3& targetScale, float amount);

namespace Detail {

enum Component { X, Y, Z };

/// Replaces the listed components of one of a transform's vectors.
template <auto Get, auto Set, Component... Components>
void SetComponents(Transform& trans, std::same_as<float> auto... values) {
    Vector3 vector = (trans.*Get)();
    ((vector[Components] = values), ...);
    (trans.*Set)(vector);
}

template <Component... Components>
void SetPosition(Transform& trans, auto... values) {
    SetComponents<&Transform::Position, &Transform::SetPosition, Components...>(trans, values...);
}

template <Component... Components>
void SetLocalPosition(Transform& trans, auto... values) {
    SetComponents<&Transform::LocalPosition, &Transform::SetLocalPosition, Components...>(
        trans, values...);
}

template <Component... Components>
void SetLocalScale(Transform& trans, auto... values) {
    SetComponents<&Transform::LocalScale, &Transform::SetLocalScale, Components...>(trans,
                                                                                    values...);
}

}  // namespace Detail

// Components of the world position; the others stay as they are.
inline void QrnSetX(Transform& trans, float x) {
    Detail::SetPosition<Detail::X>(trans, x);
}
inline void QrnSetY(Transform& trans, float y) {
    Detail::SetPosition<Detail::Y>(trans, y);
}
inline void QrnSetZ(Transform& trans, float z) {
    Detail::SetPosition<Detail::Z>(trans, z);
}
inline void QrnSetXY(Transform& trans, float x, float y) {
    Detail::SetPosition<Detail::X, Detail::Y>(trans, x, y);
}
inline void QrnSetXZ(Transform& trans, float x, float z) {
    Detail::SetPosition<Detail::X, Detail::Z>(trans, x, z);
}
inline void QrnSetYZ(Transform& trans, float y, float z) {
    Detail::SetPosition<Detail::Y, Detail::Z>(trans, y, z);
}
inline void QrnSetXY(Transform& trans, Vector2 pos) {
    QrnSetXY(trans, pos.x, pos.y);
}

// Components of the local position; the others stay as they are.
inline void QrnSetLocalX(Transform& trans, float x) {
    Detail::SetLocalPosition<Detail::X>(trans, x);
}
inline void QrnSetLocalY(Transform& trans, float y) {
    Detail::SetLocalPosition<Detail::Y>(trans, y);
}
inline void QrnSetLocalZ(Transform& trans, float z) {
    Detail::SetLocalPosition<Detail::Z>(trans, z);
}
inline void QrnSetLocalXY(Transform& trans, float x, float y) {
    Detail::SetLocalPosition<Detail::X, Detail::Y>(trans, x, y);
}
inline void QrnSetLocalXZ(Transform& trans, float x, float z) {
    Detail::SetLocalPosition<Detail::X, Detail::Z>(trans, x, z);
}
inline void QrnSetLocalYZ(Transform& trans, float y, float z) {
    Detail::SetLocalPosition<Detail::Y, Detail::Z>(trans, y, z);
}

// Components of the local scale; the others stay as they are.
inline void QrnSetLocalScaleX(Transform& trans, float x) {
    Detail::SetLocalScale<Detail::X>(trans, x);
}
inline void QrnSetLocalScaleY(Transform& trans, float y) {
    Detail::SetLocalScale<Detail::Y>(trans, y);
}
inline void QrnSetLocalScaleZ(Transform& trans, float z) {
    Detail::SetLocalScale<Detail::Z>(trans, z);
}
inline void QrnSetLocalScaleXY(Transform& trans, float x, float y) {
    Detail::SetLocalScale<Detail::X, Detail::Y>(trans, x, y);
}
inline void QrnSetLocalScaleXZ(Transform& trans, float x, float z) {
    Detail::SetLocalScale<Detail::X, Detail::Z>(trans, x, z);
}
inline void QrnSetLocalScaleYZ(Transform& trans, float y, float z) {
    Detail::SetLocalScale<Detail::Y, Detail::Z>(trans, y, z);
}

}  // namespace QuarnLib::TransformExtensions
