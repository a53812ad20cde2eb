#include "scene/binding/game_object_entity_extensions.h"

#include "scene/binding/entity_extensions.h"

namespace Quarn::QuarnEcsIntegration {
inline namespace GameObjectEntityExtensions {

Entity BindToEntity(Ref<SceneObject> gameObject, World& world) {
    return GameObjectEntity::BindGameObjectToEntity(world, gameObject);
}

void Unbind(Entity entity) {
    // Cleared first, so that the component's reset leaves the scene object alone.
    Engine::Destroy(std::exchange(entity.GetComponent<TransformComp>().gameObjectEntity, nullptr));
    entity.Destroy();
}

void UnbindWithDependencies(Entity entity) {
    for (const auto authoring :
         GetGameObject(entity)->GetBehavioursInChildren<SerializedComponent<>>()) {
        Engine::Destroy(authoring);
    }
    Unbind(entity);
}

void Rebind(Entity entity, Ref<SceneObject> gameObject) {
    auto& link = entity.GetComponent<TransformComp>();
    Engine::Destroy(link.gameObjectEntity);
    const auto binding = gameObject->AddBehaviour<GameObjectEntity>();
    binding->entity = entity;
    link = binding->Link();
}

std::vector<Entity> QrnToEntities(std::span<const Ref<GameObjectEntity>> gameObjectEntities) {
    std::vector<Entity> entities;
    entities.reserve(gameObjectEntities.size());
    for (const auto binding : gameObjectEntities) entities.push_back(binding->entity);
    return entities;
}

}  // namespace GameObjectEntityExtensions
}  // namespace Quarn::QuarnEcsIntegration
