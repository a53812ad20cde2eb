#pragma once

#include "ecs/ecs.h"
#include "engine/scene/scene_object.h"

// The words that nearly every line of this layer uses.
namespace Quarn {

using Ecs::ComponentValue, Ecs::DTime, Ecs::Entity, Ecs::Filter, Ecs::IComponent, Ecs::ITag,
    Ecs::System, Ecs::World;
using Engine::Behaviour, Engine::ObjectTemplate, Engine::Ref, Engine::SceneObject,
    Engine::Transform;
using Engine::Quaternion, Engine::Vector2, Engine::Vector3;

}  // namespace Quarn
