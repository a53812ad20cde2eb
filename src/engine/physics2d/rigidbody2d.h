#pragma once

#include "engine/physics/rigidbody_base.h"

namespace Engine {

/// A rigid body that moves in the xy plane and turns about z.
class Rigidbody2D final : public BasicRigidbody<Space2D> {
private:
    PhysicsWorld& World() const override;
};

}  // namespace Engine
