/*
 * Forwards each call to one of two registries, one for components and one for tags, and keeps no
 * state of its own. The two number their types separately, so id 0 can stand for a component and
 * for a tag, and an id must go back to the manager it came from.
 */
#include "ecs/registry/id_managers.h"

#include "ecs/registry/id_registry.h"

namespace Quarn::Ecs {

// The id is dropped because the call matters for its effects: it builds the registry, which fills
// in `ComponentId<T>`, or throws for an unlisted type. `ComponentIdOf` reads the id only
// afterwards.
void Detail::RequireComponentId(const std::type_info& type) {
    IdRegistry::Components().IdOf(type);
}

void Detail::RequireTagId(const std::type_info& type) {
    IdRegistry::Tags().IdOf(type);
}

void ComponentIdManager::Init() {
    IdRegistry::Components().Init();
}

int ComponentIdManager::NumberOfComponents() {
    return IdRegistry::Components().Count();
}

std::type_index ComponentIdManager::GetComponentType(int componentId) {
    return IdRegistry::Components().At(componentId).type;
}

int ComponentIdManager::GetComponentId(std::type_index type) {
    return IdRegistry::Components().IdOf(type);
}

std::vector<int> ComponentIdManager::GetComponentIds(std::span<const std::type_index> types) {
    return IdRegistry::Components().IdsOf(types);
}

// The ids come in the order of the values, and two values of one type give the same id twice.
std::vector<int> ComponentIdManager::GetComponentIds(std::span<const ComponentValue> values) {
    std::vector<int> ids;
    ids.reserve(values.size());
    for (const ComponentValue& value : values) ids.push_back(GetComponentId(value.Type()));
    return ids;
}

ComponentPoolType ComponentIdManager::GetComponentPoolType(int componentId) {
    return IdRegistry::Components().At(componentId).poolType;
}

std::string ComponentIdManager::GetComponentNames(std::span<const int> componentIds) {
    return IdRegistry::Components().NamesOf(componentIds);
}

void TagIdManager::Init() {
    IdRegistry::Tags().Init();
}

int TagIdManager::NumberOfTags() {
    return IdRegistry::Tags().Count();
}

std::type_index TagIdManager::GetTagType(int tagId) {
    return IdRegistry::Tags().At(tagId).type;
}

int TagIdManager::GetTagId(std::type_index type) {
    return IdRegistry::Tags().IdOf(type);
}

std::vector<int> TagIdManager::GetTagIds(std::span<const std::type_index> types) {
    return IdRegistry::Tags().IdsOf(types);
}

std::string TagIdManager::GetTagName(int tagId) {
    return IdRegistry::Tags().NameOf(tagId);
}

std::string TagIdManager::GetTagNames(std::span<const int> tagIds) {
    return IdRegistry::Tags().NamesOf(tagIds);
}

// Looks up the creation function that was stored when the type was listed, then calls it, so the
// component type need not be known at compile time here.
std::unique_ptr<IComponentPool> ComponentPoolProvider::CreatePool(
    std::type_index componentType) const {
    const int id = ComponentIdManager::GetComponentId(componentType);
    return ComponentIdManager::GetComponentPoolType(id)();
}

}  // namespace Quarn::Ecs
