#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scene/binding/transform_comp.h"

namespace Quarn::QuarnEcsIntegration {

class GameObjectEntityPool;

/// Binds a scene object to an entity; an object carries at most one. The static operations make
/// entities from templates, whose roots must carry a binding.
class GameObjectEntity final : public Behaviour {
public:
    /// What every set-up from one template has in common.
    struct PrefabData {
        std::vector<ComponentValue> componentBuffer;  ///< refilled at each set-up
        std::vector<int> componentIds;                ///< `TransformComp` first
        std::vector<int> tagIds;
        std::string source;  ///< the path of the object whose behaviours these are, for errors
    };

    Entity entity = Entity::Null;
    std::weak_ptr<GameObjectEntityPool> owner;  ///< the pool that this view goes back to

    // Only the root of the instance becomes an entity.
    static Entity CreateEntity(World& world, ObjectTemplate entityPrefab);
    static Entity CreateEntity(World& world, ObjectTemplate entityPrefab, const Vector3& pos,
                               const Quaternion& rot);
    static void CreateEntity(World& world, Entity entity, ObjectTemplate entityPrefab);
    static Entity CreateEntity(World& world, Entity entity, ObjectTemplate entityPrefab,
                               const Vector3& pos, const Quaternion& rot);

    // These two read no authoring behaviours: the entity gets only its `TransformComp`.
    static Entity CreateEntity(World& world);
    static Entity BindGameObjectToEntity(World& world, Ref<SceneObject> gameObject);

    // A reused view keeps whatever it was given last time, but for the pose passed here.
    static Entity CreateEntityPooled(World& world, ObjectTemplate entityPrefab);
    static Entity CreateEntityPooled(World& world, ObjectTemplate entityPrefab, const Vector3& pos,
                                     const Quaternion& rot);

    /// One entity for each active binding in the instance, the root's first. The others end with
    /// it.
    static std::vector<Entity> CreateEntitiesRecursive(World& world, ObjectTemplate entityPrefab);
    static Entity CreateEntityRecursive(World& world, ObjectTemplate entityPrefab);
    static Entity CreateEntityRecursive(World& world, ObjectTemplate entityPrefab,
                                        const Vector3& pos, const Quaternion& rot);

    /// Gives the entity this object's authored components and tags in one move, which is never
    /// deferred, and then runs the object's actions. Throws `std::invalid_argument`, having done
    /// nothing, when the object's authored components are not those of the cache.
    void SetupEntity(World& world, Entity e, PrefabData& cachedPrefabData);
    void SetupEntity(World& world, Entity e);

    /// Built on first use.
    static PrefabData& GetPrefabData(Ref<GameObjectEntity> prefabGameObjectEntity);
    static PrefabData& GetPrefabData(ObjectTemplate entityPrefab);
    void FillPrefabData();

    /// The object's binding, which is added if it has none.
    static Ref<GameObjectEntity> Require(Ref<SceneObject> gameObject);

    /// The component that leads back to this object.
    TransformComp Link() { return {.transform = GetTransform(), .gameObjectEntity = this}; }

private:
    std::optional<PrefabData> prefabData;

    ENGINE_DESCRIBE(GameObjectEntity, (Behaviour))
};

}  // namespace Quarn::QuarnEcsIntegration
