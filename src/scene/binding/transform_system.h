#pragma once

#include "scene/binding/transform_comp.h"

namespace QuarnEcsIntegration::Systems {

/// Ends a scene view with its entity: a pooled one goes back to its pool, any other is destroyed.
class TransformSystem final : public Quarn::Ecs::System {
public:
    void PreAwake() override;

    static void CustomReset(Quarn::QuarnEcsIntegration::TransformComp& comp);
};

}  // namespace QuarnEcsIntegration::Systems
