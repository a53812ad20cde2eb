/*
 * Gives every Object an id made of a slot and a generation. Slots are reused but get a new
 * generation each time, so an old id does not match the slot's next object.
 */
#include "engine/core/object.h"

#include "engine/core/ref.h"

namespace Engine {

Object::Object() {
    if (freeSlots.empty()) {
        id.slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        id.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    // Zero is skipped when the counter wraps round, so no object gets generation 0.
    if (++lastGeneration == 0) ++lastGeneration;
    id.generation = lastGeneration;
    slots[id.slot] = {this, id.generation};
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // Makes a second call harmless: once retired, the slot is not freed again.
    if (Find(id) != this) return;
    slots[id.slot] = {};
    freeSlots.push_back(id.slot);
}

void Detail::ThrowNullReference() {
    throw NullReferenceError("used a reference that is null or whose object has been destroyed");
}

}  // namespace Engine
