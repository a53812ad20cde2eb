#pragma once

#include "game/common/level/game_shared_data.h"
#include "game/common/level/level_settings.h"
#include "game/common/level/temp.h"
#include "game/common/names/physics_layers.h"
#include "game/play/fluid/flow_path_comp.h"
#include "lib/geometry/path_math.h"

namespace TheGame::Scripts::Pipe {

/// A drop's progress through a pipe. Every drop has it; `inPipe` says whether it applies.
struct FluidFlowInPipeComp : IComponent {
    Entity pipeEntity = Entity::Null;
    std::shared_ptr<std::vector<Vector3>> targetPath;  ///< the flow path's own list
    ::QuarnLib::Math::PathWalker splineWalker;         ///< the point that the drop chases
    Vector3 moveDirection;                             ///< its last frame's displacement
    Vector3 exitDirection;
    float velocityMagnitude = 0;
    float rightOffset = 0;  ///< from the centre line
    bool inPipe = false;

    bool operator==(const FluidFlowInPipeComp&) const = default;
};

class FluidFlowInPipeSerialized final : public SerializedComponent<FluidFlowInPipeComp> {};

/// Takes falling drops into pipes, carries them along the flow paths, hands them from pipe to
/// pipe, and lets them out again. Inside a pipe a drop is a static body that only this system
/// moves.
class FluidFlowInPipeSystem final : public System {
public:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    /// Brings a pipe's flow paths to where the pipe is now.
    void CalculatePipePath(Entity pipeEntity);
    /// Frees every drop inside the pipe.
    void ResetFluidsInPipes(Entity pipeEntity);
    /// Takes the drop out of the simulation, or returns it with a push along its exit direction.
    void SetFluidInPipe(Entity fluidEntity, bool inPipe);
    /// Starts the drop at the beginning of the path.
    void InjectFluidToPipe(Entity fluidEntity, const FlowPathComp& flowPathComp);

private:
    void ExamineNewcomer(Entity drop, const FlowPathComp& path);

    Filter<FlowPathHolderComp> flowPipesFilter;
    Filter<FlowPathComp> flowPathTriggerEnterFilter;
    Filter<FluidFlowInPipeComp, TransformComp> inPipeFluidFilter;
    Engine::LayerMask fluidLayer = Engine::LayerMask::Of(PhysicsLayers::InPipeMetaballLayer()) |
                                   Engine::LayerMask::Of(PhysicsLayers::MetaballLayer());
    std::shared_ptr<QuarnGame::InGameSettings> inGameSettings;
    std::shared_ptr<QuarnGame::Temp> temp;
    std::shared_ptr<QuarnGame::LevelSettings> levelSettings;

    ENGINE_DESCRIBE(FluidFlowInPipeSystem, (System), flowPipesFilter, flowPathTriggerEnterFilter,
                    inPipeFluidFilter, inGameSettings, temp, levelSettings)
};

}  // namespace TheGame::Scripts::Pipe
