#pragma once

#include <cassert>
#include <cstddef>
#include <new>
#include <typeindex>
#include <utility>

#include "ecs/markers.h"

namespace Quarn::Ecs {

/// A copy of one component of any type, or nothing. All but the largest components lie inside the
/// holder, so setting an entity up or queueing a change takes nothing from the heap.
class ComponentValue {
public:
    ComponentValue() = default;

    template <ComponentType T>
    ComponentValue(T value) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        Construct(operationsOf<T>, &value);
    }

    ComponentValue(const ComponentValue& other);
    ComponentValue(ComponentValue&& other) noexcept { TakeFrom(other); }
    ComponentValue& operator=(const ComponentValue& other);
    ComponentValue& operator=(ComponentValue&& other) noexcept;
    ~ComponentValue() { Reset(); }

    bool HasValue() const { return operations != nullptr; }
    void Reset();

    /// `void` when there is no value.
    std::type_index Type() const { return operations ? operations->type : typeid(void); }
    const void* Data() const { return data; }

    template <ComponentType T>
    const T& As() const {
        assert(Type() == typeid(T));
        return *static_cast<const T*>(data);
    }

private:
    struct Operations {
        const std::type_info& type;
        std::size_t size;
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from);
        void (*destroy)(void* value);
    };

    template <class T>
    static constexpr Operations operationsOf = {
        typeid(T), sizeof(T),
        [](void* to, const void* from) { new (to) T(*static_cast<const T*>(from)); },
        [](void* to, void* from) { new (to) T(std::move(*static_cast<T*>(from))); },
        [](void* value) { static_cast<T*>(value)->~T(); }};

    static constexpr std::size_t inlineSize = 112;

    void Allocate(std::size_t size);
    void Construct(const Operations& kind, void* movedFrom);
    void TakeFrom(ComponentValue& other);

    const Operations* operations = nullptr;
    void* data = nullptr;  ///< `inlineBytes` or a heap block
    alignas(std::max_align_t) std::byte inlineBytes[inlineSize];
};

}  // namespace Quarn::Ecs
