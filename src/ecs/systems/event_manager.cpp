#include "ecs/systems/event_manager.h"

#include <stdexcept>
#include <string>

namespace Quarn::Ecs {

int EventIdCounter::Take() {
    if (Counter == EventManager::MaxNumberOfEvents) {
        throw std::length_error("A program can use at most " + std::to_string(Counter) +
                                " event types");
    }
    return Counter++;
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
