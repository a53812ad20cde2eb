#pragma once

#include <iterator>

#include "scene/binding/game_object_entity.h"

namespace Quarn::QuarnEcsIntegration {

/// From anything attached to a scene object (a behaviour, a collider, a transform) to its entity.
inline namespace ComponentExtentions {

/// The entity bound to the object or its nearest bound ancestor. `Entity::Null` when there is none,
/// and for a component that has been destroyed.
template <class T>
Entity QrnGetEntity(Ref<T> component, bool searchParents = true) {
    if (!component) return Entity::Null;
    const SceneObject& object = *component->GetSceneObject();
    const auto binding = searchParents ? object.GetBehaviourInParent<GameObjectEntity>()
                                       : object.GetBehaviour<GameObjectEntity>();
    return binding ? binding->entity : Entity::Null;
}

/// Writes the entities of the first `lenght` components and leaves the other results as they are.
template <class Components>
void QrnGetEntitiesNonAlloc(const Components& components, int lenght, std::span<Entity> results,
                            bool searchParents = true) {
    for (int i = 0; i < lenght; ++i) results[i] = QrnGetEntity(components[i], searchParents);
}

/// As long as the whole buffer; past `length` the entries are zero entities, not `Entity::Null`.
template <class Components>
std::vector<Entity> QrnGetEntities(const Components& components, int length,
                                   bool searchParents = true) {
    std::vector<Entity> entities(std::size(components));
    QrnGetEntitiesNonAlloc(components, length, entities, searchParents);
    return entities;
}

template <class Components>
std::vector<Entity> QrnGetEntities(const Components& components, bool searchParents = true) {
    return QrnGetEntities(components, static_cast<int>(std::size(components)), searchParents);
}

}  // namespace ComponentExtentions

// Colliders of both kinds are behaviours, so the same operations serve them.
namespace PhysicsIntegration {
namespace PhysicsExtensions = ComponentExtentions;
namespace Physics2DExtensions = ComponentExtentions;
}  // namespace PhysicsIntegration

}  // namespace Quarn::QuarnEcsIntegration
