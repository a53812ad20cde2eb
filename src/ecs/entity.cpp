/*
 * Forwards a handle's operations to its world, passing the id by which the world finds the entity.
 * Hashing, printing and the test for life also work without a world; changes to the entity need
 * one.
 */
#include "ecs/entity.h"

#include "ecs/debug_name_comp.h"
#include "ecs/registry/id_managers.h"
#include "ecs/world.h"

namespace Quarn::Ecs {
namespace {

using QuarnEcsIntegration::DebugNameComp;

/// A program that never names an entity need not list the component.
bool IsNamed(Entity entity) {
    // The order matters: HasComponent is asked only once the component type has been given an id.
    return ComponentId<DebugNameComp>::assigned && entity.HasComponent<DebugNameComp>();
}

}  // namespace

int Entity::GetHashCode() const {
    constexpr unsigned spread = 397;
    // Multiplied as unsigned, because signed overflow would be undefined. Index 2 with generation
    // 3 gives 794 ^ 3 = 793. The world is left out, as it is in the comparison, so equal handles
    // have equal hashes.
    return static_cast<int>(static_cast<unsigned>(id.idx) * spread) ^ id.generationId;
}

bool Entity::IsAlive() const {
    return world && world->IsEntityAlive(id);
}

std::string Entity::ToString() const {
    // Null and a default handle both lack a world; only the id tells them apart, -1,-1 against
    // 0,0.
    if (!world) return IsNull() ? "Entity.Null" : "Entity - Undefined";
    // The name is looked up only while the entity lives; a dead handle with index 5 and generation
    // 2 prints as "Entity 5,2".
    const std::string name = IsAlive() && IsNamed(*this) ? GetName() : "Entity";
    return name + " " + std::to_string(id.idx) + "," + std::to_string(id.generationId);
}

void Entity::SetName(std::string name) const {
    AddComponent(DebugNameComp{.name = std::move(name)});
}

std::string Entity::GetName() const {
    return IsNamed(*this) ? GetComponent<DebugNameComp>().name : "NoName";
}

void Entity::Destroy() const {
    world->DestroyEntity(id);
}

Archetype* Entity::GetArchetype() const {
    return world->GetArchetype(id);
}

void Entity::AddComponents(std::span<const ComponentValue> componentValues) const {
    world->AddComponents(id, componentValues);
}

void Entity::RemoveComponents(std::span<const std::type_index> componentTypes) const {
    world->RemoveComponents(id, componentTypes);
}

void Entity::AddTags(std::span<const std::type_index> tagTypes) const {
    world->AddTags(id, tagTypes);
}

void Entity::RemoveTags(std::span<const std::type_index> tagTypes) const {
    world->RemoveTags(id, tagTypes);
}

void Entity::AddTagAndComponents(std::span<const ComponentValue> componentValues,
                                 std::span<const int> componentIds,
                                 std::span<const int> tagIds) const {
    world->AddComponentsAndTags(id, componentValues, componentIds, tagIds);
}

void Entity::AddTagAndComponents(std::span<const ComponentValue> componentValues,
                                 std::span<const std::type_index> tagTypes) const {
    // Turns the values and tag types into ids, then continues in the overload that takes ids.
    AddTagAndComponents(componentValues, ComponentIdManager::GetComponentIds(componentValues),
                        TagIdManager::GetTagIds(tagTypes));
}

}  // namespace Quarn::Ecs
