/*
 * Holds one component of any type through a table of functions for that type, in the inline buffer
 * or, if it is larger, in a heap block. A heap block changes hands by pointer, while an inline
 * value has to be moved into the other buffer.
 */
#include "ecs/component_value.h"

namespace Quarn::Ecs {

// Delegates, so that the destructor frees the block if the component's copy throws.
ComponentValue::ComponentValue(const ComponentValue& other) : ComponentValue() {
    if (!other.HasValue()) return;
    Allocate(other.operations->size);
    other.operations->copy(data, other.data);
    // Set last: if the copy throws, Reset finds no operations and frees the block without
    // destroying a value that was never built.
    operations = other.operations;
}

ComponentValue& ComponentValue::operator=(const ComponentValue& other) {
    // The copy is complete before the old value goes, so a copy that throws leaves this holder
    // unchanged.
    return *this = ComponentValue(other);
}

ComponentValue& ComponentValue::operator=(ComponentValue&& other) noexcept {
    if (this != &other) {
        Reset();
        TakeFrom(other);
    }
    return *this;
}

void ComponentValue::Reset() {
    if (operations) operations->destroy(data);
    if (data && data != inlineBytes) ::operator delete(data);
    operations = nullptr;
    data = nullptr;
}

void ComponentValue::Allocate(std::size_t size) {
    data = size <= inlineSize ? inlineBytes : ::operator new(size);
}

void ComponentValue::Construct(const Operations& kind, void* movedFrom) {
    Allocate(kind.size);
    kind.move(data, movedFrom);
    operations = &kind;
}

void ComponentValue::TakeFrom(ComponentValue& other) {
    if (other.data == other.inlineBytes) {
        Construct(*other.operations, other.data);
        other.Reset();
    } else {
        // An empty holder also comes here, since its null data is not the inline buffer.
        operations = std::exchange(other.operations, nullptr);
        data = std::exchange(other.data, nullptr);
    }
}

}  // namespace Quarn::Ecs
