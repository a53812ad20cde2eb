#pragma once

#include "ecs/dynamic_array.h"
#include "ecs/storage/bit_set.h"

namespace Quarn::Ecs {

class Archetype;

/// One slot of the entity table.
struct EntityData {
    /// Counts the slot's occupants from 0. While the slot is free, the next one's number, negated.
    int generationId = 0;
    int archetypeIdx = 0;            ///< the entity's row in `archetype`
    Archetype* archetype = nullptr;  ///< null until the first component or tag
    BitSet componentBitSet;
    BitSet tagBitSet;
};

/// The entity table. It never shrinks, reuses the slot freed last, and a slot keeps its bit sets
/// for life, so only a table that grows allocates.
class EntityDataList {
public:
    EntityDataList(int initCapacity, int freeIndicesInitCapacity);

    /// Hands out a slot and sets `idx` to its index.
    EntityData& Add(int& idx);
    void Free(int idx);

    EntityData& operator[](int i) { return items[i]; }
    const EntityData& operator[](int i) const { return items[i]; }

    DynamicArray<EntityData> items;  ///< every slot ever handed out
    DynamicArray<int> freeIndices;

private:
    int slotsWithBitSets;
};

}  // namespace Quarn::Ecs
