/*
 * Watches the transform between enabling and disabling, and has the world make an actor only when
 * one is first asked for.
 */
#include "engine/physics/physics_behaviour.h"

#include "engine/physics/actor.h"
#include "engine/physics/physics_world.h"

namespace Engine {

PhysicsBehaviour::PhysicsBehaviour() = default;
PhysicsBehaviour::~PhysicsBehaviour() = default;

Actor& PhysicsBehaviour::OwnActor() {
    // Later calls reuse the actor while it is set.
    if (!ownActor) ownActor = World().MakeActor(*GetTransform());
    return *ownActor;
}

void PhysicsBehaviour::OnEnable() {
    GetTransform()->AddWatcher(*this);
}

void PhysicsBehaviour::OnDisable() {
    GetTransform()->RemoveWatcher(*this);
}

}  // namespace Engine
