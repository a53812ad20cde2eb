#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace Engine {

class Actor;
class PhysicsWorld;

/// What bodies and colliders share: while running, they watch their transform, and tell their world
/// that they have to be looked at before the next query or step.
class PhysicsBehaviour : public Behaviour, private TransformWatcher {
public:
    ~PhysicsBehaviour() override;

protected:
    PhysicsBehaviour();

    virtual PhysicsWorld& World() const = 0;

    /// Made on first use and then kept, so that a pooled object comes back without allocating.
    Actor& OwnActor();
    bool Owns(const Actor* actor) const { return actor && actor == ownActor.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Actor> ownActor;
};

}  // namespace Engine
