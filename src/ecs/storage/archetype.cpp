#include "ecs/storage/archetype.h"

#include "ecs/registry/id_managers.h"

namespace Quarn::Ecs {
namespace {

constexpr int initialEntityRows = 32;

}  // namespace

Archetype::Archetype(BitSet componentBitSet, BitSet tagBitSet)
    : componentBitSet(std::move(componentBitSet)),
      tagBitSet(std::move(tagBitSet)),
      entities(initialEntityRows),
      componentIds(this->componentBitSet.Ids()),
      poolsById(ComponentIdManager::NumberOfComponents()) {
    for (const int id : componentIds) {
        componentPools.push_back(ComponentIdManager::GetComponentPoolType(id)());
        poolsById[id] = componentPools.back().get();
        poolsById[id]->PinWhile(lockCounter);
    }
}

void Archetype::TakeComponentRow(Archetype& source, int row) {
    for (const int id : componentIds) {
        if (!source.poolsById[id]) poolsById[id]->AddComponent();
    }
    for (const int id : source.componentIds) {
        if (IComponentPool* target = poolsById[id]) {
            source.poolsById[id]->MoveComponentTo(row, *target);
        } else {
            source.poolsById[id]->SwapAndRemove(row);
        }
    }
}

void Archetype::Resize(int newCapacity) {
    entities.Resize(newCapacity);
    for (const auto& pool : componentPools) pool->Resize(newCapacity);
}

void Archetype::Lock() {
    if (lockCounter++ == 0) rowsAtFirstLock = entities.Count();
}

void Archetype::Unlock() {
    assert(IsLocked());
    if (--lockCounter > 0 || entities.Count() == rowsAtFirstLock) return;
    for (const auto& pool : componentPools) pool->FoldSideRows();
}

std::string Archetype::ToString() const {
    return "Comp(" + ComponentIdManager::GetComponentNames(componentIds) + ") - Tag(" +
           TagIdManager::GetTagNames(tagBitSet.Ids()) + ")";
}

}  // namespace Quarn::Ecs
