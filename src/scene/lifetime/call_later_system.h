#pragma once

#include <functional>

#include "scene/binding/transform_comp.h"

namespace Quarn::QuarnEcsIntegration {
namespace Components {

/// Calls `action` in the first frame that finds the timer run down, and is then removed.
struct CallLaterComp : IComponent {
    float timer = 0;  ///< seconds left
    std::shared_ptr<std::function<void(Entity)>> action;

    bool operator==(const CallLaterComp&) const = default;
};

}  // namespace Components

namespace Systems {

class CallLaterSystem final : public System {
public:
    void PreUpdate() override;

private:
    Filter<Components::CallLaterComp> callLaterFilter;

    ENGINE_DESCRIBE(CallLaterSystem, (System), callLaterFilter)
};

}  // namespace Systems
}  // namespace Quarn::QuarnEcsIntegration
