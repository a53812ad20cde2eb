#pragma once

#include <span>

#include "engine/physics/contact_listener.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/layers.h"

/// The world of the 3D bodies and colliders. Its steps and queries keep the rules of `Physics2D`.
namespace Engine::Physics3D {

void SetAutoSimulation(bool automatic);
void Simulate(float seconds);
/// Pushes what has moved to the physics now. Every query and step begins with it.
void SyncTransforms();

using Results = std::span<Ref<Collider>>;

int OverlapSphere(const Vector3& center, float radius, Results results,
                  LayerMask mask = LayerMask::All());
int OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
               Results results, LayerMask mask = LayerMask::All());
/// `start` and `end` are the centres of the round ends.
int OverlapCapsule(const Vector3& start, const Vector3& end, float radius, Results results,
                   LayerMask mask = LayerMask::All());

}  // namespace Engine::Physics3D
