#pragma once

#include "game/play/fluid/fluid_comp.h"
#include "game/play/prototypes/spatial_hashing.h"
#include "scene/binding/easy_level_controller.h"

namespace TheGame::Scripts::Prototypes {

/// The simplest of fluids: drops that are close push each other apart. Only drops within 100 units
/// to the right of and above the origin take part.
class SimpleFluidPhysicsSystem final : public System {
public:
    void FixedUpdate() override;

private:
    static constexpr int cellsPerAxis = 100;

    void FillHashGrid();
    void PushNeighbours(int index);

    Filter<Fluid::FluidComp, TransformComp> particleFilter;
    std::vector<Ref<Transform>> particleTransforms;
    SpatialHashing2D hashGrid{1, cellsPerAxis};
    float radius2 = 0.25F;
    float force = 5;

    ENGINE_DESCRIBE(SimpleFluidPhysicsSystem, (System), particleFilter)
};

/// A level that runs that system on its own.
class SimpleFluidController final : public QuarnEcs::EasyLevelController {
public:
    void OnInject() override {}
    void AddSystems() override;
};

}  // namespace TheGame::Scripts::Prototypes
