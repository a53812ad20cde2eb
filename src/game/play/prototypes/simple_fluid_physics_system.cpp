/*
 * Moves drops apart by rewriting their positions at each fixed step; no velocity is kept. The
 * drops are first sorted into a grid of unit cells, then each one pushes the neighbours that the
 * grid finds for it. The grid stores indices into particleTransforms, so the two are cleared and
 * filled together.
 */
#include "game/play/prototypes/simple_fluid_physics_system.h"

#include "scene/binding/level_loading_system.h"

namespace TheGame::Scripts::Prototypes {

void SimpleFluidPhysicsSystem::FixedUpdate() {
    FillHashGrid();
    for (int i = 0; i < std::ssize(particleTransforms); ++i) PushNeighbours(i);
}

void SimpleFluidPhysicsSystem::FillHashGrid() {
    particleTransforms.clear();
    hashGrid.ClearHashGrid();
    particleFilter.ForEach([this](Fluid::FluidComp&, TransformComp& view) {
        const Cell2D cell = hashGrid.GetCellPosition(view.transform->Position());
        // Truncation puts -0.5 into cell 0, so such a drop still takes part, while one at -1 does
        // not.
        if (!hashGrid.Contains(cell)) return;
        // The size before the push is the index that the drop is about to get.
        hashGrid.SetHash(hashGrid.Hash(cell), static_cast<int>(particleTransforms.size()));
        particleTransforms.push_back(view.transform);
    });
}

// Moves only the others; this drop is moved when their turn comes. The reach is 0.5, half a cell,
// so the nine cells suffice. At distance 0.4 and a step of 0.02 s the push is 5 / 0.16 * 0.0004 =
// 0.0125 units. Below 0.1 the distance counts as 0.1, which caps the push at 0.2 for that step.
void SimpleFluidPhysicsSystem::PushNeighbours(int index) {
    constexpr float leastDistance2 = 0.01F;
    const float step2 = DTime::fixedDeltaTime * DTime::fixedDeltaTime;
    const Vector3 position = particleTransforms[index]->Position();
    for (const int other : hashGrid.GetNeighborIdx(hashGrid.GetCellPosition(position))) {
        const auto neighbour = particleTransforms[other];
        const Vector3 offset = neighbour->Position() - position;
        const float distance2 = std::max(Engine::SqrMagnitude(offset), leastDistance2);
        if (other == index || distance2 > radius2) continue;
        neighbour->SetPosition(neighbour->Position() +
                               Engine::Normalized(offset) * (force / distance2) * step2);
    }
}

void SimpleFluidController::AddSystems() {
    // A list with the single element 0, not an empty one; both systems get the same.
    const std::vector startingState{0};
    manager->AddSystem<Quarn::QuarnEcsIntegration::LevelLoadingSystem>(startingState);
    manager->AddSystem<SimpleFluidPhysicsSystem>(startingState);
}

}  // namespace TheGame::Scripts::Prototypes
