/*
 * Counts delayed calls down and runs each one in the first `PreUpdate` that starts with its timer
 * at zero or less.
 */
#include "scene/lifetime/call_later_system.h"

namespace Quarn::QuarnEcsIntegration::Systems {

using Components::CallLaterComp;

void CallLaterSystem::PreUpdate() {
    callLaterFilter.ForEach([](Entity entity, CallLaterComp& call) {
        if (call.timer > 0) {
            call.timer -= DTime::deltaTime;
            return;
        }
        // The local copy of the pointer keeps the function alive while it runs, even if it
        // replaces this component's `action`.
        if (const auto action = call.action; action && *action) (*action)(entity);
        entity.RemoveComponent<CallLaterComp>();
    });
}

}  // namespace Quarn::QuarnEcsIntegration::Systems
