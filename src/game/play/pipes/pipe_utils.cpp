/*
 * Switches pipes between held and live, and between selected and not. Each pair of opposites goes
 * through one function with a flag, SetHeld or SetSelected, so whatever one direction turns off
 * the other turns on again. PutDown builds on the release and then brings the systems that depend
 * on the pipe's place up to date.
 */
#include "game/play/pipes/pipe_utils.h"

#include "game/common/names/animation_constants.h"
#include "game/play/fluid/fluid_flow_in_pipe_system.h"
#include "game/play/fluid/fluid_spawn_system.h"
#include "game/play/money/money_collector_system.h"
#include "game/play/pipes/game_bound_system.h"
#include "game/play/pipes/outline_comp.h"
#include "game/play/save/save_system.h"
#include "scene/ui/animator_comp.h"

namespace TheGame::Scripts::Pipe::PipeUtils {
namespace {

using FluidSpawner::FluidSpawnerComp;
using Outline::OutlineComp;
using Quarn::QuarnEcsIntegration::AnimatorIntegration::AnimatorComp;

template <class Tag>
void SetTag(Entity entity, bool present) {
    present ? entity.AddTag<Tag>() : entity.RemoveTag<Tag>();
}

void SetHeld(Entity pipe, const PipeComp& pipeComp, bool held) {
    // Colliders run opposite to the flag, while the tags below follow it, because each of them
    // forbids something.
    pipeComp.SetActiveColliders(!held);
    if (pipe.HasComponent<FluidSpawnerComp>()) {
        SetTag<FluidSpawner::DisableSpawnPipeTag>(pipe, held);
        pipe.GetComponent<AnimatorComp>().Play(held ? AnimationConstants::TapCloseAnim_State
                                                    : AnimationConstants::TapOpenAnim_State);
        // Forgotten on the way up only, so that the spawner does not carry a link to fluid from
        // the old place into the new one.
        if (held) pipe.GetComponent<FluidSpawnerComp>().spawnedLastFluid = Entity::Null;
    }
    if (pipe.HasComponent<MoneyCollector::MoneyCollectorComp>()) {
        SetTag<MoneyCollector::DisableMoneyCollectorTag>(pipe, held);
    }
    if (pipe.HasComponent<FlowPathHolderComp>()) {
        // The tag goes on the path entities and not on the pipe, so every path has to be visited.
        for (const Entity path : Items(pipe.GetComponent<FlowPathHolderComp>().flowPathEntity))
            SetTag<CantEnterPipeTag>(path, held);
    }
}

void SetSelected(Entity pipe, bool selected) {
    // Tag and outline change together, so that what is shown as selected is also what is tagged
    // so.
    SetTag<SelectedPipeTag>(pipe, selected);
    pipe.GetComponent<OutlineComp>().SetActive(selected);
}

}  // namespace

void PrepareToPipeHolding(Entity pipe, const PipeComp& pipeComp) {
    SetHeld(pipe, pipeComp, true);
}
void PrepareToPipeReleasing(Entity pipe, const PipeComp& pipeComp) {
    SetHeld(pipe, pipeComp, false);
}

void PutDown(Quarn::Ecs::SystemManager& manager, Entity pipe, const Vector3& position) {
    // The position comes first, because everything after it has to work with the pipe at its new
    // place. The pipe is also live again before its paths are calculated, and the save comes last.
    GetTransform(pipe)->SetPosition(position);
    PrepareToPipeReleasing(pipe, pipe.GetComponent<PipeComp>());
    manager.GetSystem<FluidFlowInPipeSystem>()->CalculatePipePath(pipe);
    manager.GetSystem<GameBoundSystem>()->CalculateGameBound();
    manager.GetSystem<Save::SaveSystem>()->SavePipe(pipe);
}

void Select(Entity pipe) {
    SetSelected(pipe, true);
}

void Deselect(Filter<>& selectedPipes) {
    // If several pipes are selected, the others keep their tag and outline.
    if (const Entity pipe = LastOf(selectedPipes); !pipe.IsNull()) SetSelected(pipe, false);
}

}  // namespace TheGame::Scripts::Pipe::PipeUtils
