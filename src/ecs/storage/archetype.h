#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ecs/dynamic_array.h"
#include "ecs/entity.h"
#include "ecs/registry/type_ids.h"
#include "ecs/storage/bit_set.h"
#include "ecs/storage/component_pool.h"

namespace Quarn::Ecs {

/// All entities with one exact combination of components and tags, stored column by column: row r
/// of every pool belongs to the entity in row r of `entities`.
class Archetype {
public:
    /// Keeps the sets it is given, which nobody may change afterwards.
    Archetype(BitSet componentBitSet, BitSet tagBitSet);

    bool Is(const BitSet& components, const BitSet& tags) const {
        return componentBitSet.IsSame(components) && tagBitSet.IsSame(tags);
    }

    /// Null when the archetype lacks the component.
    IComponentPool* GetComponentPool(int componentId) const { return poolsById[componentId]; }
    template <ComponentType T>
    ComponentPool<T>* GetComponentPool() const {
        return static_cast<ComponentPool<T>*>(GetComponentPool(ComponentIdOf<T>()));
    }

    /// Appends a row to every pool and removes `row` from every pool of `source`. Components of
    /// both archetypes move across; those that only the source has are reset, in id order; those
    /// that only this one has are left for the caller to write.
    void TakeComponentRow(Archetype& source, int row);

    /// Sets the capacity of the entity list and of every pool.
    void Resize(int newCapacity);

    // While any iteration holds a lock, rows may be appended but none is removed or moves.
    void Lock();
    void Unlock();
    bool IsLocked() const { return lockCounter > 0; }

    std::string ToString() const;

    const BitSet componentBitSet;
    const BitSet tagBitSet;
    int lockCounter = 0;  ///< the iterations that hold it; written by `Lock` and `Unlock` alone
    DynamicArray<Entity> entities;
    const std::vector<int> componentIds;                          ///< ascending
    std::vector<std::unique_ptr<IComponentPool>> componentPools;  ///< parallel to `componentIds`

private:
    std::vector<IComponentPool*> poolsById;
    int rowsAtFirstLock = 0;
};

}  // namespace Quarn::Ecs
