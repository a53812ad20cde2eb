/*
 * Ties a 2D rigid body to the run's 2D world.
 */
#include "engine/physics2d/rigidbody2d.h"

#include "engine/physics2d/world2d.h"

namespace Engine {

PhysicsWorld& Rigidbody2D::World() const {
    return World2D::Current();
}

}  // namespace Engine
