/*
 * Turns off the engine's own stepping in PreAwake and then moves both worlds forward in
 * FixedUpdate.
 */
#include "scene/physics/physics_system.h"

#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"

namespace Quarn::QuarnEcsIntegration::PhysicsIntegration {

void PhysicsSystem::PreAwake() {
    Engine::Physics3D::SetAutoSimulation(false);
    Engine::Physics2D::SetAutoSimulation(false);
}

void PhysicsSystem::Start() {
    Engine::Physics3D::SyncTransforms();
}

void PhysicsSystem::FixedUpdate() {
    // Both worlds get the same step, so neither runs ahead of the other.
    Engine::Physics3D::Simulate(DTime::fixedDeltaTime);
    Engine::Physics2D::Simulate(DTime::fixedDeltaTime);
}

}  // namespace Quarn::QuarnEcsIntegration::PhysicsIntegration
