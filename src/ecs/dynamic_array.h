#pragma once

#include <algorithm>
#include <cassert>
#include <concepts>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "ecs/blank.h"

namespace Quarn::Ecs {

namespace Detail {
[[noreturn]] void ThrowSlotOutOfRange(int index, int capacity);
}

/// What an array can search for: a type with `==`, which a record defaults so as to compare field
/// by field, or a record without fields, any two of which are equal.
template <class T>
concept SearchableElement = std::equality_comparable<T> || std::is_empty_v<T>;

/// A growable array whose count is its holder's to write. Every slot below the capacity holds a
/// `T` and can be indexed: a slot never written holds the blank of `T` (see `Blank`), and removing
/// an element never clears its slot. Growth and `Resize` move the block, which ends all references
/// into it.
///
/// An array is not copied: holders that must see one list share it through a `std::shared_ptr`.
template <class T>
class DynamicArray {
public:
    /// Selects an element for removal. It may change the element that it examines.
    using Condition = std::function<bool(T& t)>;

    /// A cursor that goes by index, so the array may change under it: appended elements are
    /// visited, and a lowered count ends the walk sooner.
    class DynamicArrayEnumerator {
    public:
        explicit DynamicArrayEnumerator(const DynamicArray& array) : dynamicArray(&array) {}

        bool MoveNext() { return ++currentIndex < dynamicArray->Count(); }
        T Current() const { return (*dynamicArray)[currentIndex]; }
        void Reset() { currentIndex = -1; }
        void Dispose() { dynamicArray = nullptr; }

    private:
        int currentIndex = -1;
        const DynamicArray* dynamicArray;
    };

    explicit DynamicArray(int initSize) { Resize(initSize); }

    /// Holds copies of the collection's elements, with no slot to spare.
    template <std::ranges::sized_range Collection>
    requires(!std::same_as<Collection, DynamicArray>) explicit DynamicArray(
        const Collection& collection)
        : DynamicArray(static_cast<int>(std::ranges::size(collection))) {
        for (const auto& element : collection) Add(element);
    }

    DynamicArray(const DynamicArray&) = delete;
    DynamicArray& operator=(const DynamicArray&) = delete;

    int Capacity() const { return capacity; }
    int Count() const { return numberOfItems; }
    bool IsReadOnly() const { return false; }

    /// Sets the exact capacity and keeps the count. New slots hold the blank of `T`.
    void Resize(int newCapacity) {
        assert(newCapacity >= numberOfItems);
        if (newCapacity == capacity) return;
        auto block = std::make_unique_for_overwrite<T[]>(newCapacity);
        const int kept = std::min(capacity, newCapacity);
        std::move(begin(), begin() + kept, block.get());
        std::fill(block.get() + kept, block.get() + newCapacity, Blank<T>());
        items = std::move(block);
        capacity = newCapacity;
    }

    /// Bounded by the capacity, not the count; throws `std::out_of_range` beyond it.
    T& operator[](int i) { return items[Checked(i)]; }
    const T& operator[](int i) const { return items[Checked(i)]; }
    T& Peek() { return (*this)[numberOfItems - 1]; }

    /// Counts one more slot and returns it as it was left, for the caller to write.
    T& Add() {
        if (numberOfItems >= capacity) GrowToHold(numberOfItems + 1);
        return items[numberOfItems++];
    }
    T& Push() { return Add(); }
    void Add(T item) { Add() = std::move(item); }

    template <std::ranges::random_access_range List>
    void AddRange(const List& list) {
        const int count = static_cast<int>(std::ranges::size(list));
        GrowToHold(numberOfItems + count);
        std::copy_n(std::ranges::begin(list), count, end());
        numberOfItems += count;
    }

    /// Grows one element sooner than `Add`: a slot always stays free.
    void Insert(int index, T item) {
        assert(index >= 0 && index <= numberOfItems);
        if (numberOfItems + 1 >= capacity) GrowToHold(capacity + 1);
        std::move_backward(begin() + index, end(), end() + 1);
        items[index] = std::move(item);
        ++numberOfItems;
    }

    T Pop() {
        RemoveLast();
        return items[numberOfItems];
    }

    void RemoveLast() {
        assert(numberOfItems > 0);
        --numberOfItems;
    }

    void RemoveAt(int idx) { RemoveRange(idx, 1); }

    void RemoveRange(int startIdx, int count) {
        assert(startIdx >= 0 && count >= 0 && startIdx + count <= numberOfItems);
        if (count == 0) return;
        std::copy(begin() + startIdx + count, end(), begin() + startIdx);
        numberOfItems -= count;
    }

    /// Removes in constant time, by putting the last element in its place.
    void SwapAndRemove(int idx) {
        assert(idx >= 0 && idx < numberOfItems);
        items[idx] = items[--numberOfItems];
    }

    /// Removes the first equal element, if there is one.
    bool Remove(const T& item) requires SearchableElement<T> {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    /// The remaining elements do not keep their order.
    void RemoveIfAll(const Condition& condition) {
        for (int i = 0; i < numberOfItems;) {
            if (condition(items[i])) {
                SwapAndRemove(i);
            } else {
                ++i;
            }
        }
    }

    /// The remaining elements do not keep their order.
    void RemoveIfFirst(const Condition& condition) {
        for (int i = 0; i < numberOfItems; ++i) {
            if (condition(items[i])) return SwapAndRemove(i);
        }
    }

    void Clear() { numberOfItems = 0; }

    /// -1 when no element is equal.
    int IndexOf([[maybe_unused]] const T& item) const requires SearchableElement<T> {
        const T* found = begin();
        if constexpr (std::equality_comparable<T>) found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const requires SearchableElement<T> { return IndexOf(item) >= 0; }

    // Rotations by one place. They throw `std::out_of_range` when there is nothing to rotate.
    void ShiftLeft() {
        T* last = &Peek();
        std::rotate(begin(), begin() + 1, last + 1);
    }
    void ShiftRight() { std::rotate(begin(), &Peek(), end()); }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        assert(arrayIndex >= 0 && arrayIndex + numberOfItems <= std::ssize(array));
        std::copy(begin(), end(), array.begin() + arrayIndex);
    }

    std::string ToString() const { return "Count : " + std::to_string(numberOfItems); }

    DynamicArrayEnumerator GetEnumerator() const { return DynamicArrayEnumerator(*this); }

    // The live elements, for loops and algorithms that leave the count alone.
    T* begin() { return items.get(); }
    T* end() { return begin() + numberOfItems; }
    const T* begin() const { return items.get(); }
    const T* end() const { return begin() + numberOfItems; }

    int numberOfItems = 0;  ///< from 0 to the capacity

private:
    int Checked(int i) const {
        if (static_cast<unsigned>(i) >= static_cast<unsigned>(capacity)) {
            Detail::ThrowSlotOutOfRange(i, capacity);
        }
        return i;
    }

    [[gnu::noinline]] void GrowToHold(int count) {
        int doubled = capacity;
        while (doubled < count) doubled = std::max(1, doubled * 2);
        Resize(doubled);
    }

    int capacity = 0;
    std::unique_ptr<T[]> items;
};

}  // namespace Quarn::Ecs
