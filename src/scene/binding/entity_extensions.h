#pragma once

#include <string>
#include <typeindex>

#include "scene/binding/transform_comp.h"

namespace Engine {
class RectTransform;
}

namespace Quarn::QuarnEcsIntegration {

/// From an entity to its scene object. The entity must have a `TransformComp`.
inline namespace EntityExtensions {

inline Ref<Transform> GetTransform(Entity entity) {
    return entity.GetComponent<TransformComp>().transform;
}
Ref<Engine::RectTransform> GetRectTransform(Entity entity);
/// Null once the object has been destroyed.
Ref<SceneObject> GetGameObject(Entity entity);

/// A view of the direct children, good until the hierarchy next changes.
std::span<const Ref<Transform>> GetChildren(Entity entity);
Ref<Transform> GetParentTransform(Entity entity);
Ref<Transform> GetFirstChildTransform(Entity entity);
Ref<SceneObject> GetParentGameObject(Entity entity);
Ref<SceneObject> GetFirstChildGameObject(Entity entity);

// For an editor to show the object. At run time there is nothing to do.
inline void Highlight(Entity /*entity*/) {}
inline void SelectFromHierarchy(Entity /*entity*/) {}

// For debugging. The entity must have at least one component or tag.
std::vector<ComponentValue> GetComponents(Entity entity);
std::vector<std::type_index> GetTags(Entity entity);
std::string GetComponentNames(Entity entity);
std::string GetTagNames(Entity entity);
std::string GetComponentAndTagNames(Entity entity);

}  // namespace EntityExtensions
}  // namespace Quarn::QuarnEcsIntegration
