#pragma once

#include "scene/vocabulary.h"

namespace Quarn::QuarnEcsIntegration::PhysicsIntegration {

/// Takes the stepping of both physics worlds over from the engine, so that they stand still in the
/// states that it is not registered for.
class PhysicsSystem final : public System {
public:
    void PreAwake() override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Quarn::QuarnEcsIntegration::PhysicsIntegration
