/*
 * Builds the message and throws for a slot index that fails the array's capacity check.
 */
#include "ecs/dynamic_array.h"

#include <stdexcept>

namespace Quarn::Ecs {

void Detail::ThrowSlotOutOfRange(int index, int capacity) {
    throw std::out_of_range("Index " + std::to_string(index) + " is outside an array of " +
                            std::to_string(capacity) + " slots");
}

}  // namespace Quarn::Ecs
