/*
 * Runs a system's routines in its own coroutine manager, and reaches the events shared by all
 * systems through its manager.
 */
#include "ecs/systems/system.h"

#include "ecs/systems/system_manager.h"

namespace Quarn::Ecs {

System::Routine System::StartCoroutine(Sequence routine) {
    return coroutineManager.StartCoroutine(std::move(routine));
}

EventManager& System::Events() const {
    assert(manager);
    return manager->eventManager;
}

}  // namespace Quarn::Ecs
