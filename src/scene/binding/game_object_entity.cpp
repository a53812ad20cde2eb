#include "scene/binding/game_object_entity.h"

#include <stdexcept>

#include "engine/scene/instantiate.h"
#include "scene/binding/pool_manager.h"
#include "scene/binding/serialized_action.h"
#include "scene/binding/serialized_component.h"
#include "scene/binding/serialized_tag.h"
#include "scene/lifetime/destroy_system.h"

namespace Quarn::QuarnEcsIntegration {
namespace {

/// Runs `setUp`; if it refuses, ends `made` first, so that a refused set-up leaves nothing behind.
template <class SetUp, class Undo>
void AllOrNothing(const SetUp& setUp, const Undo& made) {
    try {
        setUp();
    } catch (...) {
        made();
        throw;
    }
}

void SetUpInstance(World& world, Entity entity, Ref<SceneObject> instance,
                   ObjectTemplate entityPrefab) {
    AllOrNothing(
        [&] {
            instance->GetBehaviour<GameObjectEntity>()->SetupEntity(
                world, entity, GameObjectEntity::GetPrefabData(entityPrefab));
        },
        [&] {
            entity.Destroy();
            Engine::DestroyImmediate(instance);
        });
}

Entity SetUpView(World& world, Ref<GameObjectEntity> view, ObjectTemplate entityPrefab) {
    const Entity entity = world.NewEntity();
    view->GetSceneObject()->SetActive(true);
    AllOrNothing(
        [&] { view->SetupEntity(world, entity, GameObjectEntity::GetPrefabData(entityPrefab)); },
        [&] {
            entity.Destroy();
            view->GetSceneObject()->SetActive(false);
            PoolManager::GetPool(entityPrefab).ReleaseView(view);
        });
    return entity;
}

/// Names the object by its place in its tree.
std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (Ref<Transform> up = object.GetTransform()->Parent(); up; up = up->Parent())
        path = up->GetSceneObject()->Name() + "/" + path;
    return path;
}

/// The ids of the cache serve only an object with the same authored components in the same order:
/// a value stored under another type's id would be read as that type.
void CheckFits(const SceneObject& object, const GameObjectEntity::PrefabData& cache) {
    std::size_t slot = 1;
    bool fits = true;
    object.ForEachBehaviour<SerializedComponent<>>([&](const SerializedComponent<>& authoring) {
        if (!authoring.add) return;
        fits = fits && slot < cache.componentIds.size() &&
               cache.componentIds[slot] == authoring.GetComponentId();
        ++slot;
    });
    if (fits && slot == cache.componentIds.size()) return;
    throw std::invalid_argument("template \"" + cache.source + "\": \"" + PathOf(object) +
                                "\" has other authored components, and was not set up");
}

}  // namespace

Entity GameObjectEntity::CreateEntity(World& world, ObjectTemplate entityPrefab) {
    const Entity entity = world.NewEntity();
    CreateEntity(world, entity, entityPrefab);
    return entity;
}

Entity GameObjectEntity::CreateEntity(World& world, ObjectTemplate entityPrefab, const Vector3& pos,
                                      const Quaternion& rot) {
    return CreateEntity(world, world.NewEntity(), entityPrefab, pos, rot);
}

void GameObjectEntity::CreateEntity(World& world, Entity entity, ObjectTemplate entityPrefab) {
    SetUpInstance(world, entity, Engine::Instantiate(entityPrefab), entityPrefab);
}

Entity GameObjectEntity::CreateEntity(World& world, Entity entity, ObjectTemplate entityPrefab,
                                      const Vector3& pos, const Quaternion& rot) {
    SetUpInstance(world, entity, Engine::Instantiate(entityPrefab, pos, rot), entityPrefab);
    return entity;
}

Entity GameObjectEntity::CreateEntity(World& world) {
    return BindGameObjectToEntity(world, SceneObject::Create());
}

Entity GameObjectEntity::BindGameObjectToEntity(World& world, Ref<SceneObject> gameObject) {
    const auto binding = gameObject->AddBehaviour<GameObjectEntity>();
    binding->entity = world.NewEntity();
    binding->entity.AddComponent(binding->Link());
    return binding->entity;
}

Entity GameObjectEntity::CreateEntityPooled(World& world, ObjectTemplate entityPrefab) {
    return SetUpView(world, PoolManager::GetPool(entityPrefab).GetView(), entityPrefab);
}

Entity GameObjectEntity::CreateEntityPooled(World& world, ObjectTemplate entityPrefab,
                                            const Vector3& pos, const Quaternion& rot) {
    const auto view = PoolManager::GetPool(entityPrefab).GetView();
    view->GetTransform()->SetPositionAndRotation(pos, rot);
    return SetUpView(world, view, entityPrefab);
}

std::vector<Entity> GameObjectEntity::CreateEntitiesRecursive(World& world,
                                                              ObjectTemplate entityPrefab) {
    const auto originals = entityPrefab->GetBehavioursInChildren<GameObjectEntity>();
    const Ref<SceneObject> instance = Engine::Instantiate(entityPrefab);
    const auto bindings = instance->GetBehavioursInChildren<GameObjectEntity>();

    // All entities exist before any is set up, so that authored references between them resolve.
    std::vector<Entity> entities;
    entities.reserve(bindings.size());
    for (const auto binding : bindings) entities.push_back(binding->entity = world.NewEntity());
    AllOrNothing(
        [&] {
            for (std::size_t i = 0; i < bindings.size(); ++i) {
                bindings[i]->SetupEntity(world, entities[i], GetPrefabData(originals.at(i)));
            }
        },
        [&] {
            for (const Entity entity : entities) entity.Destroy();
            Engine::DestroyImmediate(instance);
        });
    for (std::size_t i = 1; i < entities.size(); ++i) {
        entities[i].AddComponent(DestroySystems::DestroyTogetherComp{.entity = entities.front()});
    }
    return entities;
}

Entity GameObjectEntity::CreateEntityRecursive(World& world, ObjectTemplate entityPrefab) {
    return CreateEntitiesRecursive(world, entityPrefab).at(0);
}

Entity GameObjectEntity::CreateEntityRecursive(World& world, ObjectTemplate entityPrefab,
                                               const Vector3& pos, const Quaternion& rot) {
    const Entity root = CreateEntityRecursive(world, entityPrefab);
    root.GetComponent<TransformComp>().transform->SetPositionAndRotation(pos, rot);
    return root;
}

void GameObjectEntity::SetupEntity(World& world, Entity e, PrefabData& cachedPrefabData) {
    CheckFits(*GetSceneObject(), cachedPrefabData);
    entity = e;
    auto& values = cachedPrefabData.componentBuffer;
    std::size_t slot = 0;
    values.at(slot++) = Link();
    GetSceneObject()->ForEachBehaviour<SerializedComponent<>>(
        [&](SerializedComponent<>& authoring) {
            if (authoring.add) values.at(slot++) = authoring.GetComponentData(world);
        });
    e.AddTagAndComponents(values, cachedPrefabData.componentIds, cachedPrefabData.tagIds);
    GetSceneObject()->ForEachBehaviour<SerializedAction>(
        [&](SerializedAction& action) { action.Action(world, e); });
}

void GameObjectEntity::SetupEntity(World& world, Entity e) {
    SetupEntity(world, e, GetPrefabData(this));
}

GameObjectEntity::PrefabData& GameObjectEntity::GetPrefabData(
    Ref<GameObjectEntity> prefabGameObjectEntity) {
    if (!prefabGameObjectEntity->prefabData) prefabGameObjectEntity->FillPrefabData();
    return *prefabGameObjectEntity->prefabData;
}

GameObjectEntity::PrefabData& GameObjectEntity::GetPrefabData(ObjectTemplate entityPrefab) {
    return GetPrefabData(entityPrefab->GetBehaviour<GameObjectEntity>());
}

void GameObjectEntity::FillPrefabData() {
    PrefabData& data = prefabData.emplace();
    data.componentIds.push_back(Ecs::ComponentIdOf<TransformComp>());
    GetSceneObject()->ForEachBehaviour<SerializedComponent<>>(
        [&](const SerializedComponent<>& authoring) {
            if (authoring.add) data.componentIds.push_back(authoring.GetComponentId());
        });
    GetSceneObject()->ForEachBehaviour<SerializedTag<>>(
        [&](const SerializedTag<>& tag) { data.tagIds.push_back(tag.GetTagId()); });
    data.componentBuffer.resize(data.componentIds.size());
    data.source = PathOf(*GetSceneObject());
}

Ref<GameObjectEntity> GameObjectEntity::Require(Ref<SceneObject> gameObject) {
    const auto binding = gameObject->GetBehaviour<GameObjectEntity>();
    return binding ? binding : gameObject->AddBehaviour<GameObjectEntity>();
}

}  // namespace Quarn::QuarnEcsIntegration
