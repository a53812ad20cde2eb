#pragma once

#include "scene/binding/serialized_component.h"

namespace Quarn::QuarnEcsIntegration {

/// Ties scene objects and entities together, and unties them, after set-up.
inline namespace GameObjectEntityExtensions {

Entity BindToEntity(Ref<SceneObject> gameObject, World& world);

/// Destroys the entity and its binding, and leaves the scene object.
void Unbind(Entity entity);
/// The same, and destroys the authoring component behaviours of the object's active hierarchy.
void UnbindWithDependencies(Entity entity);
/// Moves the entity to another scene object; the old one stays, unbound.
void Rebind(Entity entity, Ref<SceneObject> gameObject);

std::vector<Entity> QrnToEntities(std::span<const Ref<GameObjectEntity>> gameObjectEntities);

/// The entity of each authoring behaviour's object.
template <std::derived_from<SerializedComponent<>> Authoring>
std::vector<Entity> QrnToEntities(const std::vector<Ref<Authoring>>& gameObjectEntities) {
    std::vector<Entity> entities;
    entities.reserve(gameObjectEntities.size());
    for (const Ref<Behaviour> authoring : gameObjectEntities) {
        entities.push_back(authoring->GetSceneObject()->GetBehaviour<GameObjectEntity>()->entity);
    }
    return entities;
}

}  // namespace GameObjectEntityExtensions
}  // namespace Quarn::QuarnEcsIntegration
