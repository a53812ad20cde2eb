#pragma once

#include "scene/binding/game_object_entity.h"

namespace Quarn::QuarnEcsIntegration {

template <class T = void>
class SerializedTag;

/// Base of the authoring behaviours that each give their object's entity one tag.
template <>
class SerializedTag<> : public Behaviour {
public:
    virtual int GetTagId() const = 0;

    void Reset() final { GameObjectEntity::Require(GetSceneObject()); }
};

/// Authors the tag `T`.
template <class T>
class SerializedTag : public SerializedTag<> {
public:
    int GetTagId() const final { return Ecs::TagIdOf<T>(); }
};

}  // namespace Quarn::QuarnEcsIntegration
