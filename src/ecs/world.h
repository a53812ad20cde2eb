#pragma once

#include <memory>
#include <span>
#include <typeindex>
#include <vector>

#include "ecs/component_value.h"
#include "ecs/dynamic_array.h"
#include "ecs/entity.h"
#include "ecs/query/query.h"
#include "ecs/registry/type_ids.h"
#include "ecs/storage/archetype_map.h"
#include "ecs/storage/entity_data_list.h"

namespace Quarn::Ecs {

template <ComponentType... Components>
class Filter;

/// A queued addition of a component or, without a value, its removal.
struct ComponentOperation {
    EntityId entityId;
    ComponentValue componentValue;
    int componentId = 0;
};

/// A queued addition of a tag or, with the id complemented, its removal.
struct TagOperation {
    EntityId entityId;
    int tagId = 0;
};

/// A queued destruction.
struct DestroyOperation {
    EntityId entityId;
};

/// The entities of one level with their components and tags.
///
/// An entity is *locked* while an iteration holds its archetype. Destroying a locked entity, or
/// adding to or removing from it, is queued until the outermost iteration ends, and until then the
/// entity reads as before. Every change but `DestroyEntity` needs an entity that is alive.
class World {
public:
    explicit World(int entityCapacity);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// An entity without an archetype. Never queued.
    Entity NewEntity();
    /// False for any handle to a slot that was never handed out, and for one that names a free
    /// slot's own negative mark.
    bool IsEntityAlive(EntityId entity) const {
        const DynamicArray<EntityData>& slots = entityDataList.items;
        return static_cast<unsigned>(entity.idx) < static_cast<unsigned>(slots.Count()) &&
               entity.generationId >= 0 &&
               slots.begin()[entity.idx].generationId == entity.generationId;
    }
    /// Null until the entity gets its first component or tag.
    Archetype* GetArchetype(EntityId entity) const { return entityDataList[entity.idx].archetype; }
    /// Does nothing to an entity that is gone.
    void DestroyEntity(EntityId entityId);

    /// Expires as the world ends. Kept beside a handle that may outlive its world, it tells that
    /// the handle's entity is gone without touching the world.
    std::weak_ptr<const void> Lifetime() const { return lifetime; }

    /// Logs an error for every entity that has no component and no tag.
    void CheckLeakedEntities() const;
    int GetNumberOfEntities() const;

    /// Overwrites a component that the entity already has.
    template <ComponentType T>
    void AddComponent(EntityId entityId, T componentValue) {
        if (IsLocked(entityId)) {
            QueueComponent(entityId, ComponentIdOf<T>(), std::move(componentValue));
        } else {
            AddComponentNow(entityId, ComponentIdOf<T>(), &componentValue);
        }
    }

    template <ComponentType T>
    void RemoveComponent(EntityId entityId) {
        RemoveComponent(entityId, ComponentIdOf<T>());
    }

    /// The entity must have the component. The reference lasts while the entity stays locked;
    /// otherwise only until any entity joins or leaves its archetype.
    template <ComponentType T>
    T& GetComponent(EntityId entity) const {
        assert(IsEntityAlive(entity) && HasComponent<T>(entity));
        const EntityData& data = entityDataList[entity.idx];
        IComponentPool* pool = data.archetype->GetComponentPool(ComponentIdOf<T>());
        return *static_cast<T*>(pool->RowsFrom(data.archetypeIdx).first);
    }

    /// Answers for whatever occupies the entity's slot now, as `HasTag` does.
    template <ComponentType T>
    bool HasComponent(EntityId entity) const {
        return entityDataList[entity.idx].componentBitSet.IsBitSet(ComponentIdOf<T>());
    }

    template <TagType T>
    void AddTag(EntityId entityId) {
        ChangeTag({entityId, TagIdOf<T>()});
    }

    template <TagType T>
    void RemoveTag(EntityId entityId) {
        ChangeTag({entityId, ~TagIdOf<T>()});
    }

    template <TagType T>
    bool HasTag(EntityId entity) const {
        return entityDataList[entity.idx].tagBitSet.IsBitSet(TagIdOf<T>());
    }

    // Many additions in one move. They are never queued, so the entity must not be locked; a new
    // one never is. Values and ids are parallel, and every value goes through its assign hook.
    void AddComponents(EntityId id, std::span<const ComponentValue> componentValues);
    /// For a caller that already knows the archetype of the resulting combination.
    void AddComponents(EntityId id, std::span<const ComponentValue> componentValues,
                       std::span<const int> componentIds, Archetype& archetype);
    void AddTags(EntityId id, std::span<const std::type_index> tagTypes);
    void AddComponentsAndTags(EntityId id, std::span<const ComponentValue> componentValues,
                              std::span<const int> componentIds, std::span<const int> tagIds);

    // Many removals in one move.
    void RemoveComponents(EntityId entityId, std::span<const std::type_index> componentTypes);
    void RemoveTags(EntityId entityId, std::span<const std::type_index> tagTypes);

    // A hook reaches only the archetypes made after it was set; an empty one clears it.
    template <ComponentType T>
    void SetCustomReset(CustomReset<T> customReset) {
        archetypeMap.customResetMap.Set(ComponentIdOf<T>()) = EraseHook(std::move(customReset));
    }
    template <ComponentType T>
    void SetCustomAssign(CustomAssign<T> customAssign) {
        archetypeMap.customAssignMap.Set(ComponentIdOf<T>()) = EraseHook(std::move(customAssign));
    }

    /// The archetype of that combination; a new one is listed in the queries that it matches.
    Archetype& CreateArchetype(const BitSet& componentBitSet, const BitSet& tagBitSet);

    /// Applies the queued changes: destructions, then one move for each entity, then the values.
    void UnlockComponentOperation();

    EntityDataList entityDataList;
    ArchetypeMap archetypeMap;
    std::vector<std::shared_ptr<Query>> queries;  ///< one for each distinct mask
    std::vector<Filter<>*> filters;               ///< owned by their systems
    DynamicArray<ComponentOperation> delayedComponentOperations;
    DynamicArray<TagOperation> delayedTagOperations;
    DynamicArray<DestroyOperation> destroyedEntities;
    DynamicArray<EntityId> changedEntities;  ///< those with queued changes, while these are applied

private:
    std::shared_ptr<const void> lifetime = std::make_shared<bool>();

    bool IsLocked(EntityId entity) const {
        assert(IsEntityAlive(entity));
        const Archetype* archetype = GetArchetype(entity);
        return archetype && archetype->IsLocked();
    }

    void QueueComponent(EntityId entityId, int componentId, ComponentValue&& value);
    void AddComponentNow(EntityId entityId, int componentId, const void* value);
    void RemoveComponent(EntityId entityId, int componentId);
    void ChangeTag(TagOperation operation);
    void DestroyNow(EntityId entityId);

    void MoveToMatchingArchetype(EntityId entityId);
    void ChangeArchetype(EntityId entityId, Archetype& newArchetype);
    void NoteEntityAt(const Archetype& archetype, int row);
    void StoreNewComponents(EntityId entityId, std::span<const ComponentValue> componentValues,
                            std::span<const int> componentIds);
    void UpdateQueries(Archetype& newArchetype);

    void ApplyQueuedDestructions();
    void ApplyQueuedBits();
    void StoreQueuedValues();
    void EmptyQueues();
};

template <ComponentType T>
void Entity::AddComponent(T componentValue) const {
    world->AddComponent(id, std::move(componentValue));
}

template <ComponentType T>
void Entity::RemoveComponent() const {
    world->RemoveComponent<T>(id);
}

template <ComponentType T>
T& Entity::GetComponent() const {
    return world->GetComponent<T>(id);
}

template <ComponentType T>
bool Entity::HasComponent() const {
    return world->HasComponent<T>(id);
}

template <TagType T>
void Entity::AddTag() const {
    world->AddTag<T>(id);
}

template <TagType T>
void Entity::RemoveTag() const {
    world->RemoveTag<T>(id);
}

template <TagType T>
bool Entity::HasTag() const {
    return world->HasTag<T>(id);
}

}  // namespace Quarn::Ecs
