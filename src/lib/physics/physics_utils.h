#pragma once

#include "engine/physics3d/rigidbody.h"
#include "lib/vocabulary.h"

namespace QuarnLib::Utils::PhysicsUtils {

/// The pull of a damped spring, solved for the end of the physics step so that it stays stable
/// however stiff it is.
Vector3 GetSpringForce(const Engine::Rigidbody& rigidbody, const Vector3& targetPos,
                       const Vector3& targetVelocity, float frequency, float damping);
/// Applies that force over the next step.
void Spring(Engine::Rigidbody& rigidbody, const Vector3& targetPos, const Vector3& targetVelocity,
            float frequency, float damping);

}  // namespace QuarnLib::Utils::PhysicsUtils
