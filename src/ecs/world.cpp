/*
 * Keeps each entity in the archetype that matches its component and tag bits. A change edits the
 * bits first, then moves the entity's row to the matching archetype, and stores new values only
 * after that. Destructions, removals and single additions that meet a locked archetype go into
 * queues, which `UnlockComponentOperation` later applies in a fixed order. Rows are removed by
 * swapping in the last one, so each removal must be followed by `NoteEntityAt`, or the swapped
 * entity would keep a stale row index.
 */
#include "ecs/world.h"

#include "ecs/registry/id_managers.h"
#include "engine/core/log.h"

namespace Quarn::Ecs {
namespace {

void SetBits(BitSet& bits, std::span<const int> ids) {
    for (const int id : ids) bits.SetBit(id);
}

/// False when the set already was as the operation wants it.
bool ApplyTo(BitSet& tagBitSet, const TagOperation& operation) {
    const bool wanted = operation.tagId >= 0;
    // Tag 3 is added as 3 and removed as ~3, which is -4. The complement also lets tag 0 be
    // removed, as -1, where a plain minus sign could not.
    const int tagId = wanted ? operation.tagId : ~operation.tagId;
    if (tagBitSet.IsBitSet(tagId) == wanted) return false;
    tagBitSet.AssignBit(tagId, wanted);
    return true;
}

void StoreNewComponent(const EntityData& data, int componentId, const void* value) {
    // The entity must already be in an archetype with a pool for this component, so callers move
    // it before they store.
    data.archetype->GetComponentPool(componentId)->SetNewComponent(data.archetypeIdx, value);
}

}  // namespace

World::World(int entityCapacity)
    : entityDataList(entityCapacity, entityCapacity / 4),
      delayedComponentOperations(entityCapacity / 2),
      delayedTagOperations(entityCapacity / 2),
      destroyedEntities(entityCapacity / 2),
      changedEntities(entityCapacity / 2) {
    ComponentIdManager::Init();
    TagIdManager::Init();
}

// Entities

Entity World::NewEntity() {
    int idx = 0;
    const EntityData& data = entityDataList.Add(idx);
    return {this, idx, data.generationId};
}

void World::DestroyEntity(EntityId entityId) {
    if (!IsEntityAlive(entityId)) return;
    if (IsLocked(entityId)) {
        destroyedEntities.Add({entityId});
    } else {
        DestroyNow(entityId);
    }
}

void World::DestroyNow(EntityId entityId) {
    if (Archetype* archetype = GetArchetype(entityId)) {
        const int row = entityDataList[entityId.idx].archetypeIdx;
        DynamicArray<Entity>& entities = archetype->entities;
        entities.SwapAndRemove(row);
        // The swap has lowered the count, so this index is the vacated last entry. Removing row 1
        // of 4 leaves a count of 3 and blanks entry 3.
        entities[entities.Count()] = Entity();
        for (const auto& pool : archetype->componentPools) pool->SwapAndRemove(row);
        // Only now, so that a reset hook still finds that entity's component in the last row.
        NoteEntityAt(*archetype, row);
    }
    // Comes last, because the archetype and the row are read from this slot above. An entity
    // without an archetype needs only this step.
    entityDataList.Free(entityId.idx);
}

void World::CheckLeakedEntities() const {
    for (const EntityData& data : entityDataList.items) {
        // An entity that has lost its last component and tag still has an archetype, the empty
        // one, so testing for null alone would miss it.
        const bool bare = !data.archetype || (data.archetype->componentIds.empty() &&
                                              data.tagBitSet.NumberOfSetBits() == 0);
        if (data.generationId >= 0 && bare) Engine::Log::Error("Leaked Entity");
    }
}

int World::GetNumberOfEntities() const {
    // Freed slots stay in `items`, so they are subtracted: 10 slots with 3 free make 7 entities.
    return entityDataList.items.Count() - entityDataList.freeIndices.Count();
}

// Single changes

void World::QueueComponent(EntityId entityId, int componentId, ComponentValue&& value) {
    ComponentOperation& operation = delayedComponentOperations.Add();
    operation.entityId = entityId;
    operation.componentValue = std::move(value);
    operation.componentId = componentId;
}

void World::AddComponentNow(EntityId entityId, int componentId, const void* value) {
    EntityData& data = entityDataList[entityId.idx];
    if (data.componentBitSet.IsBitSet(componentId)) {
        // The entity already has a row for this component, so the value is replaced in place and
        // no move is needed.
        data.archetype->GetComponentPool(componentId)->Set(data.archetypeIdx, value);
        return;
    }
    data.componentBitSet.SetBit(componentId);
    MoveToMatchingArchetype(entityId);
    // The move has updated the archetype and row in `data`, so the value lands in the new row.
    // Before the move there was no pool for it, and for a first component not even an archetype.
    StoreNewComponent(data, componentId, value);
}

void World::RemoveComponent(EntityId entityId, int componentId) {
    BitSet& bits = entityDataList[entityId.idx].componentBitSet;
    if (IsLocked(entityId)) {
        // Queued without a look at the bit, which does not yet show an addition that waits earlier
        // in the queue.
        QueueComponent(entityId, componentId, {});
    } else if (bits.IsBitSet(componentId)) {
        bits.ClearBit(componentId);
        MoveToMatchingArchetype(entityId);
    }
}

void World::ChangeTag(TagOperation operation) {
    if (IsLocked(operation.entityId)) {
        delayedTagOperations.Add(operation);
    } else if (ApplyTo(entityDataList[operation.entityId.idx].tagBitSet, operation)) {
        MoveToMatchingArchetype(operation.entityId);
    }
}

// Bulk changes

void World::AddComponents(EntityId id, std::span<const ComponentValue> componentValues) {
    AddComponentsAndTags(id, componentValues, ComponentIdManager::GetComponentIds(componentValues),
                         {});
}

void World::AddComponents(EntityId id, std::span<const ComponentValue> componentValues,
                          std::span<const int> componentIds, Archetype& archetype) {
    // The bits go first, because `ChangeArchetype` asserts that the given archetype matches them.
    SetBits(entityDataList[id.idx].componentBitSet, componentIds);
    ChangeArchetype(id, archetype);
    StoreNewComponents(id, componentValues, componentIds);
}

void World::AddTags(EntityId id, std::span<const std::type_index> tagTypes) {
    // The vector of ids is a temporary that lives until the call returns, which is long enough for
    // the span over it.
    AddComponentsAndTags(id, {}, {}, TagIdManager::GetTagIds(tagTypes));
}

void World::AddComponentsAndTags(EntityId id, std::span<const ComponentValue> componentValues,
                                 std::span<const int> componentIds, std::span<const int> tagIds) {
    EntityData& data = entityDataList[id.idx];
    SetBits(data.componentBitSet, componentIds);
    SetBits(data.tagBitSet, tagIds);
    MoveToMatchingArchetype(id);
    StoreNewComponents(id, componentValues, componentIds);
}

void World::RemoveComponents(EntityId entityId, std::span<const std::type_index> componentTypes) {
    const std::vector<int> ids = ComponentIdManager::GetComponentIds(componentTypes);
    if (IsLocked(entityId)) {
        for (const int id : ids) QueueComponent(entityId, id, {});
        return;
    }
    // Clearing all the bits before the move takes the entity straight to its final archetype.
    // Removing three components one by one would make three moves and might create two archetypes
    // in between.
    for (const int id : ids) entityDataList[entityId.idx].componentBitSet.ClearBit(id);
    MoveToMatchingArchetype(entityId);
}

void World::RemoveTags(EntityId entityId, std::span<const std::type_index> tagTypes) {
    const std::vector<int> ids = TagIdManager::GetTagIds(tagTypes);
    if (IsLocked(entityId)) {
        for (const int id : ids) delayedTagOperations.Add({entityId, ~id});
        return;
    }
    for (const int id : ids) entityDataList[entityId.idx].tagBitSet.ClearBit(id);
    MoveToMatchingArchetype(entityId);
}

void World::StoreNewComponents(EntityId entityId, std::span<const ComponentValue> componentValues,
                               std::span<const int> componentIds) {
    assert(componentValues.size() == componentIds.size());
    for (std::size_t i = 0; i < componentValues.size(); ++i) {
        assert(componentValues[i].Type() == ComponentIdManager::GetComponentType(componentIds[i]));
        StoreNewComponent(entityDataList[entityId.idx], componentIds[i], componentValues[i].Data());
    }
}

// Moves between archetypes

Archetype& World::CreateArchetype(const BitSet& componentBitSet, const BitSet& tagBitSet) {
    bool created = false;
    Archetype& archetype = archetypeMap.GetArchetype(componentBitSet, tagBitSet, created);
    // Only a new archetype is offered to the queries; offering a known one again would list it
    // twice.
    if (created) UpdateQueries(archetype);
    return archetype;
}

void World::UpdateQueries(Archetype& newArchetype) {
    for (const auto& query : queries) {
        if (query->componentMask.IsCompatible(newArchetype.componentBitSet,
                                              newArchetype.tagBitSet)) {
            query->archetypes.push_back(&newArchetype);
        }
    }
}

void World::MoveToMatchingArchetype(EntityId entityId) {
    const EntityData& data = entityDataList[entityId.idx];
    ChangeArchetype(entityId, CreateArchetype(data.componentBitSet, data.tagBitSet));
}

void World::ChangeArchetype(EntityId entityId, Archetype& newArchetype) {
    EntityData& data = entityDataList[entityId.idx];
    assert(!IsLocked(entityId) && newArchetype.Is(data.componentBitSet, data.tagBitSet));
    // Makes repeated moves cheap: callers may ask for a move even when the bits have not changed.
    if (data.archetype == &newArchetype) return;

    Archetype* old = std::exchange(data.archetype, &newArchetype);
    // The count is read before the entity is added, so it is the row the entity is about to get:
    // with 5 entities present, row 5.
    const int oldRow = std::exchange(data.archetypeIdx, newArchetype.entities.Count());
    newArchetype.entities.Add({this, entityId.idx, entityId.generationId});
    if (old) {
        // `oldRow` names this entity in the old list only until the swap below, so its components
        // are taken first.
        newArchetype.TakeComponentRow(*old, oldRow);
        old->entities.SwapAndRemove(oldRow);
        NoteEntityAt(*old, oldRow);
    } else {
        // There is no old row to take from, so each pool gets a new one, in step with the entity
        // list.
        for (const auto& pool : newArchetype.componentPools) pool->AddComponent();
    }
}

/// Tells the entity that has filled a removed row, if one has, where it now is.
void World::NoteEntityAt(const Archetype& archetype, int row) {
    // After row 1 of 4 is removed, 1 is below the new count of 3, and the entity from row 3 learns
    // its new place. If row 3 itself was removed, nothing has moved.
    if (row < archetype.entities.Count()) {
        entityDataList[archetype.entities[row].id.idx].archetypeIdx = row;
    }
}

// Queued changes

void World::UnlockComponentOperation() {
    // Destructions come first, so that the later steps can skip the dead. Values come last,
    // because they need the rows that the moves assign.
    ApplyQueuedDestructions();
    ApplyQueuedBits();
    // An entity with three queued changes is listed three times. Its bits are final by now, so the
    // first move does the work and the others return at once.
    for (const EntityId entityId : changedEntities) MoveToMatchingArchetype(entityId);
    try {
        StoreQueuedValues();
    } catch (...) {
        // Left in the queue, the value that an assign hook refused would fail every later
        // iteration.
        EmptyQueues();
        throw;
    }
    EmptyQueues();
}

void World::ApplyQueuedDestructions() {
    for (const DestroyOperation& operation : destroyedEntities) {
        // A locked entity is queued each time its destruction is requested. The first entry frees
        // it, and this check skips the rest.
        if (IsEntityAlive(operation.entityId)) DestroyNow(operation.entityId);
    }
}

void World::ApplyQueuedBits() {
    // `EmptyQueues` leaves this list alone, so it still holds the entities of the previous run.
    changedEntities.Clear();
    for (const auto& [entityId, value, componentId] : delayedComponentOperations) {
        if (!IsEntityAlive(entityId)) continue;
        // Changes apply in the order they were queued, so the last one decides: an addition
        // followed by a removal leaves the bit clear.
        entityDataList[entityId.idx].componentBitSet.AssignBit(componentId, value.HasValue());
        changedEntities.Add(entityId);
    }
    for (const TagOperation& operation : delayedTagOperations) {
        if (!IsEntityAlive(operation.entityId)) continue;
        ApplyTo(entityDataList[operation.entityId.idx].tagBitSet, operation);
        changedEntities.Add(operation.entityId);
    }
}

void World::StoreQueuedValues() {
    for (const auto& [entityId, value, componentId] : delayedComponentOperations) {
        if (!value.HasValue() || !IsEntityAlive(entityId)) continue;
        const EntityData& data = entityDataList[entityId.idx];
        // A clear bit means that a later removal cancelled this addition, and no pool awaits the
        // value. Two additions of the same component are stored in turn, so the later value stays.
        if (data.componentBitSet.IsBitSet(componentId)) {
            StoreNewComponent(data, componentId, value.Data());
        }
    }
}

void World::EmptyQueues() {
    for (ComponentOperation& operation : delayedComponentOperations) {
        // Lets go of the stored values explicitly, without relying on `Clear` to do so.
        operation.componentValue.Reset();
    }
    delayedTagOperations.Clear();
    delayedComponentOperations.Clear();
    destroyedEntities.Clear();
}

}  // namespace Quarn::Ecs
