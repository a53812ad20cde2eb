#pragma once

#include "game/play/fluid/fluid_comp.h"
#include "game/play/fluid/fluid_flow_in_pipe_system.h"
#include "scene/physics/trigger_system.h"

namespace TheGame::Scripts::Absorbation {

/// Ground that soaks up the free drops that enter its trigger.
struct AbsorbationAreaComp : IComponent {};

class AbsorbationAreaSerialized final : public SerializedComponent<AbsorbationAreaComp> {};

/// A drop on such ground. It escapes if a pipe takes it before the timer ends.
struct AbsorbeFluidComp : IComponent {
    Timer absorbationTimer{0.05F};

    bool operator==(const AbsorbeFluidComp&) const = default;
};

class AbsorbationSystem final : public System {
public:
    void Update() override;

private:
    using EnteredEvent = Quarn::QuarnEcsIntegration::PhysicsIntegration::TriggerEnteredEventComp2D;

    void WearOffProtection();
    void MarkEnteringDrops();
    void SoakUpMarkedDrops();

    Filter<AbsorbationAreaComp, EnteredEvent> absorbationEnterFilter;
    Filter<Fluid::FluidComp> fluidFilter;
    Filter<AbsorbeFluidComp, Pipe::FluidFlowInPipeComp> absorbationFluidFilter;

    ENGINE_DESCRIBE(AbsorbationSystem, (System), absorbationEnterFilter, fluidFilter,
                    absorbationFluidFilter)
};

}  // namespace TheGame::Scripts::Absorbation
