#pragma once

#include <vector>

#include "game/common/level/game_shared_data.h"
#include "game/common/level/level_settings.h"
#include "game/common/level/prefab_references.h"
#include "game/common/level/temp.h"
#include "game/play/fluid/fluid_comp.h"
#include "game/play/fluid/fluid_flow_in_pipe_system.h"
#include "game/play/map/world_states_comp.h"

namespace TheGame::Scripts::WorldMap {

/// Greens each region by the water that flows over it, and declares the level won for as long as
/// all of them are watered. A region under way shows the share of its water that it has; a complete
/// one is evenly green, flashes once and comes into flower.
class WorldMapSystem final : public System {
public:
    static constexpr float CapsuleCastSecondPosZ = 3;  ///< regions lie between the board and here

    void Awake() override;
    void Update() override;

    /// A region completes above the level's threshold, and falls back only when nearly dry.
    void CheckStateStats(Entity region, float t) const;

private:
    /// What the map shows of a region beyond its record.
    struct Look {
        Entity region;
        float bloom = 0;  ///< from 0 as the region completes to 1 once it is in flower
        float fill = 0;   ///< that its colour is blended by, in the steps of the share
    };

    void CountDropsOverRegions();
    void Water(Entity entity, WorldStatesComp& region);
    void Show(Entity entity, WorldStatesComp& region);
    Look& LookOf(Entity region);
    Ref<Engine::MeshText> AddDebugText(Ref<Transform> region) const;

    Filter<Fluid::FluidComp, Pipe::FluidFlowInPipeComp, TransformComp> fluidFilter;
    Filter<WorldStatesComp> worldStatesFilter;
    Filter<WorldStatesComp> completedStatesFilter =
        Filter<WorldStatesComp>().Tag<StateCompleteTag>();
    std::shared_ptr<QuarnGame::Temp> temp;
    std::shared_ptr<QuarnGame::LevelSettings> levelSettings;
    Ref<QuarnGame::PrefabReferences> prefabReferences;
    std::shared_ptr<QuarnGame::ColorData> colorData;
    int totalStateCount = 0;
    std::vector<Look> looks;  ///< one for each region, made as the system wakes

    ENGINE_DESCRIBE(WorldMapSystem, (System), fluidFilter, worldStatesFilter, completedStatesFilter,
                    temp, levelSettings, prefabReferences, colorData)
};

}  // namespace TheGame::Scripts::WorldMap
