#include "ecs/systems/event_manager.h"

#include <stdexcept>
#include <string>

namespace Quarn::Ecs {

int EventIdCounter::Take() {
    static int counter = 0;
    if (counter == EventManager::MaxNumberOfEvents) {
        throw std::length_error("A program can use at most " + std::to_string(counter) +
                                " event types");
    }
    return counter++;
}

void EventManager::Slot::EmptyCurrent() {
    events.clear();
    ++changeCount;
}

void EventManager::Slot::RequireUnchanged(unsigned rememberedCount) const {
    if (changeCount != rememberedCount) {
        throw std::logic_error("Events were consumed or dispatched during a walk over them");
    }
}

void EventManager::DispatchEvents() {
    for (Slot& slot : slots) {
        slot.EmptyCurrent();
        slot.events.swap(slot.waitingEvents);
    }
}

}  // namespace Quarn::Ecs
