#pragma once

#include <span>

#include "engine/physics/contact_listener.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/layers.h"

namespace Engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

/// The world of the 2D bodies and colliders.
namespace Physics2D {

/// Whether the frame loop takes a step after each `FixedUpdate`, as it does at first.
void SetAutoSimulation(bool automatic);
/// Takes one step and reports its contacts. Throws from inside a listener, and on a negative time.
void Simulate(float seconds);

/// How many bodies the simulation holds, one for each rigid body or static group of colliders.
int BodyCount();

// The queries find the colliders, triggers too, that touch a shape and lie on a layer of the mask.
// They write each once, until the buffer is full, and return how many they wrote. Sizes are full
// widths and heights and angles are degrees. A value that is not finite throws
// `std::invalid_argument`.

using Results = std::span<Ref<Collider2D>>;

int OverlapCircle(const Vector2& center, float radius, Results results,
                  LayerMask mask = LayerMask::All());
int OverlapBox(const Vector2& center, const Vector2& size, float angle, Results results,
               LayerMask mask = LayerMask::All());
int OverlapCapsule(const Vector2& center, const Vector2& size, CapsuleDirection2D direction,
                   float angle, Results results, LayerMask mask = LayerMask::All());
/// Never finds the collider itself, and nothing for one that is out of the world.
int OverlapCollider(const Collider2D& collider, Results results, LayerMask mask = LayerMask::All());

}  // namespace Physics2D
}  // namespace Engine
