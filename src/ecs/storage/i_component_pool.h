#pragma once

#include <memory>

#include "ecs/component_value.h"
#include "ecs/storage/hooks.h"

namespace Quarn::Ecs {

/// The rows of one component type in one archetype, as seen by code that does not know the type.
/// A `value` points at a component of that type. Removing a row puts the last one in its place.
class IComponentPool {
public:
    /// Rows that lie side by side in memory.
    struct Rows {
        void* first;
        int count;
    };

    IComponentPool() = default;
    IComponentPool(const IComponentPool&) = delete;
    IComponentPool& operator=(const IComponentPool&) = delete;
    virtual ~IComponentPool() = default;

    /// Removes a row without the reset hook.
    virtual void SwapAndRemoveComponentMoved(int idx) = 0;
    /// Runs the reset hook on a row and removes it.
    virtual void SwapAndRemove(int idx) = 0;
    /// Appends a row for the caller to write.
    virtual void AddComponent() = 0;
    virtual ComponentValue Get(int idx) = 0;
    /// A plain copy.
    virtual void Set(int idx, const void* value) = 0;
    /// The assign hook, or a plain copy when there is none.
    virtual void SetNewComponent(int idx, const void* value) = 0;
    virtual void SetCustomReset(const ErasedHook& resetFunc) = 0;
    virtual void SetCustomAssign(const ErasedHook& assignFunc) = 0;
    /// Removes every row, with the reset hook.
    virtual void RemoveAll() = 0;
    virtual void Resize(int nCapacity) = 0;

    /// Moves a row, without hooks, to the end of another pool of the same type.
    virtual void MoveComponentTo(int idx, IComponentPool& target) = 0;
    /// That row and as many as follow it in memory.
    virtual Rows RowsFrom(int idx) = 0;

    /// Forbids the pool to move its rows whenever the counter is above 0. Rows that do not fit
    /// meanwhile wait in side blocks, until the counter's owner calls `FoldSideRows`.
    void PinWhile(const int& counter) { lockCounter = &counter; }
    virtual void FoldSideRows() = 0;

protected:
    bool IsPinned() const { return lockCounter && *lockCounter > 0; }

private:
    const int* lockCounter = nullptr;
};

/// Stands for the pool class of one component type: it makes an empty pool.
using ComponentPoolType = std::unique_ptr<IComponentPool> (*)();

}  // namespace Quarn::Ecs
