#pragma once

#include "game/common/level/level_state.h"
#include "game/play/fluid/fluid_flow_in_pipe_system.h"
#include "game/play/fluid/fluid_spawn_system.h"

namespace TheGame::Scripts::GameTest {

/// The developers' keys: 1 gives money, 3 shuts every tap, 4 makes every tap emit at once and 5
/// removes all water.
class DebugSystem final : public System {
public:
    void Update() override;

    /// Frames per second over the last whole second.
    float Fps() const { return fps; }

private:
    void ShutTaps();
    void HurryTaps();
    void RemoveWater();
    void MeasureFrameRate();

    Filter<Fluid::FluidComp, Quarn::QuarnEcsIntegration::PhysicsIntegration::Rigidbody2DComp,
           Pipe::FluidFlowInPipeComp>
        inPipeFluidsFilter;
    Filter<FluidSpawner::FluidSpawnerComp> fluidSpawnerFilter;
    std::shared_ptr<QuarnGame::LevelState> levelState;
    int frameCount = 0;
    float deltaTime = 0;
    float fps = 0;

    ENGINE_DESCRIBE(DebugSystem, (System), inPipeFluidsFilter, fluidSpawnerFilter, levelState)
};

}  // namespace TheGame::Scripts::GameTest
