#pragma once

#include "engine/core/ref.h"
#include "engine/physics/space.h"

// A running behaviour that implements a listener hears of the contacts of the colliders on its
// object and, if the object has a rigid body, of all that body's colliders. At least one side of a
// contact is a dynamic body.
//
// The calls come at the end of the step, partings first, and may change the scene freely. A
// collider that is switched off parts from the others at the next step; one that is destroyed
// parts in silence.

namespace Engine {

/// Two solid colliders meeting or parting, as one of them sees it.
template <class Space>
struct BasicCollision {
    Ref<typename Space::Collider> own;
    Ref<typename Space::Collider> other;
    typename Space::Vector point;   ///< where they touch, or last touched
    typename Space::Vector normal;  ///< from the other toward the own

    bool operator==(const BasicCollision&) const = default;
};

/// Hears of contacts in which either collider is a trigger.
template <class Space>
class BasicTriggerListener {
public:
    virtual void OnTriggerEnter(Ref<typename Space::Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<typename Space::Collider> /*other*/) {}

protected:
    ~BasicTriggerListener() = default;
};

/// Hears of contacts between solid colliders.
template <class Space>
class BasicCollisionListener {
public:
    virtual void OnCollisionEnter(const BasicCollision<Space>& /*collision*/) {}
    virtual void OnCollisionExit(const BasicCollision<Space>& /*collision*/) {}

protected:
    ~BasicCollisionListener() = default;
};

using Collision = BasicCollision<Space3D>;
using Collision2D = BasicCollision<Space2D>;
using TriggerListener = BasicTriggerListener<Space3D>;
using TriggerListener2D = BasicTriggerListener<Space2D>;
using CollisionListener = BasicCollisionListener<Space3D>;
using CollisionListener2D = BasicCollisionListener<Space2D>;

}  // namespace Engine
