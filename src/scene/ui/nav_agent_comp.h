/*
 * Pairs a component that refers to a navigation agent with the class that authors it.
 */
#pragma once

#include "engine/scene/nav_agent.h"
#include "scene/binding/serialized_component.h"

namespace Quarn::QuarnEcsIntegration::SerializedComponents {

/// An entity's navigation agent.
struct NavAgentComp : IComponent {
    Ref<Engine::NavAgent> agent;

    bool operator==(const NavAgentComp&) const = default;
    ENGINE_DESCRIBE(NavAgentComp, (), agent)
};

// Adds nothing to the base template; `NavAgentComp` describes its own field.
class NavAgentSerialized final : public SerializedComponent<NavAgentComp> {};

}  // namespace Quarn::QuarnEcsIntegration::SerializedComponents
