/*
 * Ties a body in space to the current run's 3D world.
 */
#include "engine/physics3d/rigidbody.h"

#include "engine/physics3d/world3d.h"

namespace Engine {

PhysicsWorld& Rigidbody::World() const {
    return World3D::Current();
}

}  // namespace Engine
