#pragma once

#include "game/play/prototypes/fluid_physics_engine.h"

namespace TheGame::Scripts::Prototypes {

/// Shows the particle solver: holding the pointer pours particles into its tank.
class TestMono final : public Behaviour {
public:
    FluidPhysicsEngine fluidPhysics;
    ObjectTemplate particlePrefab;
    std::vector<Ref<SceneObject>> particles;  ///< in the solver's order

private:
    void Start() override;
    void Update() override;

    Timer timer{0.1F};

    ENGINE_DESCRIBE(TestMono, (Behaviour), fluidPhysics, particlePrefab)
};

}  // namespace TheGame::Scripts::Prototypes
