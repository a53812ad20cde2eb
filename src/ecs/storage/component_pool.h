#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "ecs/blank.h"
#include "ecs/dynamic_array.h"
#include "ecs/storage/i_component_pool.h"

namespace Quarn::Ecs {

/// The components of one type in one archetype, by value in one block.
///
/// While an iteration holds the archetype its callbacks hold references into that block, so a full
/// pool does not grow then: further rows go to side blocks, and join the rest afterwards.
template <class T>
class ComponentPool final : public IComponentPool {
public:
    using CustomReset = Ecs::CustomReset<T>;
    using CustomAssign = Ecs::CustomAssign<T>;

    static std::unique_ptr<IComponentPool> Create() { return std::make_unique<ComponentPool>(); }

    T& Item(int i) { return *static_cast<T*>(RowsFrom(i).first); }
    int NumberOfComponents() const { return components.Count() + sideRows; }
    int Capacity() const { return components.Capacity(); }

    void SwapAndRemoveComponentMoved(int idx) override {
        assert(!IsPinned() && idx >= 0 && idx < components.Count());
        T* rows = components.begin();
        const int last = --components.numberOfItems;
        if (idx != last) rows[idx] = std::move(rows[last]);
        rows[last] = Blank<T>();
    }

    void SwapAndRemove(int idx) override {
        if (customReset) (*customReset)(Item(idx));
        SwapAndRemoveComponentMoved(idx);
    }

    void AddComponent() override { Append(); }
    ComponentValue Get(int idx) override { return Item(idx); }
    void Set(int idx, const void* value) override { Item(idx) = *static_cast<const T*>(value); }

    void SetNewComponent(int idx, const void* value) override {
        if (customAssign) {
            (*customAssign)(Item(idx), *static_cast<const T*>(value));
        } else {
            Set(idx, value);
        }
    }

    void SetCustomReset(const ErasedHook& resetFunc) override {
        customReset = std::static_pointer_cast<const CustomReset>(resetFunc);
    }

    void SetCustomAssign(const ErasedHook& assignFunc) override {
        customAssign = std::static_pointer_cast<const CustomAssign>(assignFunc);
    }

    void RemoveAll() override {
        assert(!IsPinned());
        for (T& component : components) {
            if (customReset) (*customReset)(component);
            component = Blank<T>();
        }
        components.Clear();
    }

    void Resize(int nCapacity) override {
        assert(!IsPinned());
        components.Resize(nCapacity);
    }

    void MoveComponentTo(int idx, IComponentPool& target) override {
        assert(typeid(target) == typeid(*this) && &target != this);
        static_cast<ComponentPool&>(target).Append() = std::move(components.begin()[idx]);
        SwapAndRemoveComponentMoved(idx);
    }

    Rows RowsFrom(int idx) override {
        assert(idx >= 0 && idx < NumberOfComponents());
        if (idx < components.Count()) return {components.begin() + idx, components.Count() - idx};
        const int side = idx - components.Count();
        return {&SideRow(side), std::min(blockRows - side % blockRows, sideRows - side)};
    }

    void FoldSideRows() override {
        assert(!IsPinned());
        for (int side = 0; side < sideRows; ++side) components.Add() = std::move(SideRow(side));
        sideRows = 0;
        sideBlocks.clear();
    }

private:
    static constexpr int blockRows = 64;

    T& Append() {
        const bool mustNotGrow = components.Count() == components.Capacity() && IsPinned();
        return mustNotGrow ? AppendSideRow() : components.Add();
    }

    [[gnu::cold]] T& AppendSideRow() {
        if (sideRows % blockRows == 0) {
            auto& block = sideBlocks.emplace_back(std::make_unique_for_overwrite<T[]>(blockRows));
            std::fill_n(block.get(), blockRows, Blank<T>());
        }
        return SideRow(sideRows++);
    }

    T& SideRow(int side) { return sideBlocks[side / blockRows][side % blockRows]; }

    DynamicArray<T> components{blockRows};
    std::shared_ptr<const CustomReset> customReset;
    std::shared_ptr<const CustomAssign> customAssign;
    std::vector<std::unique_ptr<T[]>> sideBlocks;
    int sideRows = 0;
};

}  // namespace Quarn::Ecs
