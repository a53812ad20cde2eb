#pragma once

#include <string>

#include "ecs/markers.h"

namespace Quarn::QuarnEcsIntegration {

/// The name by which an entity appears in logs; see `Entity::SetName`.
struct DebugNameComp : Ecs::IComponent {
    std::string name;

    bool operator==(const DebugNameComp&) const = default;
};

}  // namespace Quarn::QuarnEcsIntegration
