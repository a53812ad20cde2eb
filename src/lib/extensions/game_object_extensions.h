#pragma once

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "lib/extensions/transform_extensions.h"

/// Edits a scene object and its behaviours. Removal waits for the frame's end unless it is
/// immediate.
namespace QuarnLib::GameObjectExtensions {

using Engine::Ref, Engine::SceneObject;

/// Null for a plain transform.
Ref<Engine::RectTransform> QrnRectTransform(const SceneObject& go);
/// The object's own too; inactive children are passed over.
void QrnDisableChildButtons(const SceneObject& go);
void QrnSetLayerApplyToChildren(const SceneObject& go, int layer);
Ref<SceneObject> QrnEmptyChild(const SceneObject& gameObject, std::string name);

template <class T>
Ref<T> QrnAddComponentOnce(SceneObject& go) {
    const Ref<T> existing = go.GetBehaviour<T>();
    return existing ? existing : go.AddBehaviour<T>();
}

/// The first `T` of each descendant, breadth first.
template <class T>
std::vector<Ref<T>> QrnGetComponentsInChildOnly(const SceneObject& go) {
    return TransformExtensions::QrnGetComponentsInChildOnly<T>(*go.GetTransform());
}

template <class T>
void QrnRemoveComponent(const SceneObject& go) {
    Engine::Destroy(go.GetBehaviour<T>());
}

template <class T>
void QrnRemoveComponentImmediate(const SceneObject& go) {
    Engine::DestroyImmediate(go.GetBehaviour<T>());
}

template <class T>
void QrnRemoveComponents(const SceneObject& go) {
    for (const Ref<T> behaviour : go.GetBehaviours<T>()) Engine::Destroy(behaviour);
}

template <class T>
void QrnRemoveComponentsImmediate(const SceneObject& go) {
    for (const Ref<T> behaviour : go.GetBehaviours<T>()) Engine::DestroyImmediate(behaviour);
}

}  // namespace QuarnLib::GameObjectExtensions
