#pragma once

#include "ecs/ecs.h"
#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "lib/time/timer.h"
#include "scene/binding/component_extentions.h"
#include "scene/binding/entity_extensions.h"
#include "scene/binding/serialized_component.h"
#include "scene/binding/serialized_tag.h"
#include "scene/shared_list.h"

// The words that nearly every line of the game uses. The game's own namespaces share no parent, so
// these are declared where all of them look.

using Engine::Behaviour, Engine::ObjectTemplate, Engine::Ref, Engine::SceneObject,
    Engine::Transform;
using Engine::Color, Engine::Vector2, Engine::Vector3;
using Quarn::Items, Quarn::Share, Quarn::SharedList;
using Quarn::Ecs::ComponentValue, Quarn::Ecs::IComponent, Quarn::Ecs::IEvent, Quarn::Ecs::ITag;
using Quarn::Ecs::DTime, Quarn::Ecs::Entity, Quarn::Ecs::Filter, Quarn::Ecs::System,
    Quarn::Ecs::World;
using Quarn::QuarnEcsIntegration::GameObjectEntity, Quarn::QuarnEcsIntegration::GetTransform;
using Quarn::QuarnEcsIntegration::QrnGetEntity;
using Quarn::QuarnEcsIntegration::SerializedComponent, Quarn::QuarnEcsIntegration::SerializedTag;
using Quarn::QuarnEcsIntegration::Components::TransformComp;
using ::QuarnLib::Utils::Timer;

/// Whether the entity is alive and has a `T`. Whatever comes from a collider is asked this first:
/// the collider can outlast its entity by a frame.
template <class T>
bool Has(Entity entity) {
    return entity.IsAlive() && entity.HasComponent<T>();
}

/// The entity that the filter visits last, or `Entity::Null`.
inline Entity LastOf(Filter<>& filter) {
    Entity last = Entity::Null;
    filter.ForEachWithoutLock([&](Entity entity) { last = entity; });
    return last;
}
