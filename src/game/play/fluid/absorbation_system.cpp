/*
 * Soaks up free drops that enter absorbing ground. An entering drop is marked, its mark's timer
 * runs while it stays out of pipes, and at the end the drop is frozen, shrunk and destroyed. The
 * mark is the only state passed from one step to the next.
 */
#include "game/play/fluid/absorbation_system.h"

#include "game/common/tweening.h"
#include "game/play/fluid/fluid_spawn_system.h"

namespace TheGame::Scripts::Absorbation {
namespace {

using Fluid::FluidComp;
using FluidSpawner::BodyOf;

constexpr float shrinkTime = 0.1F;

void SoakAway(Entity drop) {
    // A static body stays where it is, so the drop shrinks on the spot instead of falling on.
    BodyOf(drop)->SetBodyType(Engine::BodyType::Static);
    Tween(drop)
        .ScaleTo(shrinkTime, Vector3(0), Easing::Linear)
        .AddCallback([](Entity shrunk) {
            // Undoes the static body before the entity is destroyed, as drops are created through
            // a pool.
            FluidSpawner::FluidSpawnSystem::ResetFluid(shrunk, BodyOf(shrunk));
        })
        .DestroyEntity()
        .Start();
}

}  // namespace

void AbsorbationSystem::Update() {
    // Comes first, so that a drop whose protection ends in this frame can still be marked in it.
    WearOffProtection();
    MarkEnteringDrops();
    SoakUpMarkedDrops();
}

void AbsorbationSystem::WearOffProtection() {
    fluidFilter.ForEach([](FluidComp& fluid) {
        if (fluid.protectionTimer.Update(DTime::deltaTime)) fluid.onProtection = false;
    });
}

void AbsorbationSystem::MarkEnteringDrops() {
    absorbationEnterFilter.ForEach([](AbsorbationAreaComp&, EnteredEvent& entered) {
        for (const auto collider : *entered.colliders) {
            const Entity drop = QrnGetEntity(collider);
            if (!Has<FluidComp>(drop) || drop.GetComponent<FluidComp>().onProtection) continue;
            // A drop that is already marked keeps its running timer; entering a second area does
            // not give it more time.
            if (!drop.HasComponent<AbsorbeFluidComp>()) drop.AddComponent<AbsorbeFluidComp>();
        }
    });
}

void AbsorbationSystem::SoakUpMarkedDrops() {
    absorbationFluidFilter.ForEach(
        [](Entity drop, AbsorbeFluidComp& mark, Pipe::FluidFlowInPipeComp& flow) {
            // A pipe ends the wait at once: the mark goes and the drop lives on. Outside a pipe
            // the mark stays until the timer is done.
            if (!flow.inPipe && !mark.absorbationTimer.Update(DTime::deltaTime)) return;
            drop.RemoveComponent<AbsorbeFluidComp>();
            if (!flow.inPipe) SoakAway(drop);
        });
}

}  // namespace TheGame::Scripts::Absorbation
