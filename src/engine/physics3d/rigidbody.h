#pragma once

#include "engine/physics/rigidbody_base.h"

namespace Engine {

/// A rigid body that moves and turns freely in space.
class Rigidbody final : public BasicRigidbody<Space3D> {
private:
    PhysicsWorld& World() const override;
};

}  // namespace Engine
