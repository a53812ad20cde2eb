#pragma once

#include "scene/binding/game_object_entity.h"

namespace Quarn::QuarnEcsIntegration {

/// An authoring behaviour that acts once its object's entity has all its components and tags.
class SerializedAction : public Behaviour {
public:
    virtual void Action(World& world, Entity entity) = 0;

    void Reset() override { GameObjectEntity::Require(GetSceneObject()); }

    ENGINE_DESCRIBE(SerializedAction, (Behaviour))
};

}  // namespace Quarn::QuarnEcsIntegration
