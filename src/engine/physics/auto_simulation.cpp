/*
 * Steps the 3D world before the 2D one by the same fixed time, passing over one whose lookup gives
 * null.
 */
#include "engine/physics/auto_simulation.h"

#include "engine/core/time.h"
#include "engine/physics2d/world2d.h"
#include "engine/physics3d/world3d.h"

namespace Engine {

void RunAutoSimulation() {
    if (auto* world = FindRunLocal<World3D>()) world->StepIfAutomatic(Time::FixedDeltaTime());
    if (auto* world = FindRunLocal<World2D>()) world->StepIfAutomatic(Time::FixedDeltaTime());
}

}  // namespace Engine
