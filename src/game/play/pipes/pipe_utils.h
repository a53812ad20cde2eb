#pragma once

#include "game/play/pipes/pipe_comp.h"

/// The changes of state that picking, buying and dropping a pipe have in common.
namespace TheGame::Scripts::Pipe::PipeUtils {

// Both may add and remove tags, so they are called from inside an iteration over the pipe, which
// keeps `pipeComp` where it is.

/// Makes the pipe inert: no walls, no water from it, into it or counted in it.
void PrepareToPipeHolding(Entity pipe, const PipeComp& pipeComp);
/// Makes it live again.
void PrepareToPipeReleasing(Entity pipe, const PipeComp& pipeComp);

/// Puts the pipe down for good: live, with its flow paths, the bounds and its save record updated.
void PutDown(Quarn::Ecs::SystemManager& manager, Entity pipe, const Vector3& position);

void Select(Entity pipe);
/// Takes the selection from the last pipe of the filter, if it has any.
void Deselect(Filter<>& selectedPipes);

}  // namespace TheGame::Scripts::Pipe::PipeUtils
