#include "ecs/storage/entity_data_list.h"

#include <limits>

namespace Quarn::Ecs {
namespace {

void MakeBitSets(EntityData& slot) {
    slot.componentBitSet = BitSetFactory::CreateComponentBitSet();
    slot.tagBitSet = BitSetFactory::CreateTagBitSet();
}

/// After the largest generation the count begins again.
int NextGeneration(int ofFreeSlot) {
    return ofFreeSlot == std::numeric_limits<int>::min() ? 0 : -ofFreeSlot;
}

}  // namespace

EntityDataList::EntityDataList(int initCapacity, int freeIndicesInitCapacity)
    : items(initCapacity), freeIndices(freeIndicesInitCapacity), slotsWithBitSets(initCapacity) {
    for (int i = 0; i < initCapacity; ++i) MakeBitSets(items[i]);
}

EntityData& EntityDataList::Add(int& idx) {
    if (freeIndices.Count() > 0) {
        idx = freeIndices.Pop();
        EntityData& reused = items[idx];
        reused.generationId = NextGeneration(reused.generationId);
        return reused;
    }
    idx = items.Count();
    EntityData& fresh = items.Add();
    if (idx == slotsWithBitSets) {
        MakeBitSets(fresh);
        ++slotsWithBitSets;
    }
    return fresh;
}

void EntityDataList::Free(int idx) {
    EntityData& slot = items[idx];
    assert(slot.generationId >= 0);
    freeIndices.Add(idx);
    slot.generationId = ~slot.generationId;
    slot.archetype = nullptr;
    slot.archetypeIdx = -1;
    slot.componentBitSet.ClearAll();
    slot.tagBitSet.ClearAll();
}

}  // namespace Quarn::Ecs
