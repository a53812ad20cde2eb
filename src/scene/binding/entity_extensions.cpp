#include "scene/binding/entity_extensions.h"

#include "ecs/registry/id_managers.h"
#include "engine/ui/rect_transform.h"

namespace Quarn::QuarnEcsIntegration {
inline namespace EntityExtensions {
namespace {

std::string JoinNames(const std::vector<std::type_index>& types, const char* whenEmpty) {
    std::string names;
    for (const std::type_index type : types)
        names += (names.empty() ? "" : ",") + Engine::SimpleTypeName(type);
    return names.empty() ? whenEmpty : names;
}

}  // namespace

Ref<Engine::RectTransform> GetRectTransform(Entity entity) {
    return GetTransform(entity).As<Engine::RectTransform>();
}

Ref<SceneObject> GetGameObject(Entity entity) {
    const Ref<Transform> transform = GetTransform(entity);
    return transform ? transform->GetSceneObject() : nullptr;
}

std::span<const Ref<Transform>> GetChildren(Entity entity) {
    return GetTransform(entity)->Children();
}
Ref<Transform> GetParentTransform(Entity entity) {
    return GetTransform(entity)->Parent();
}
Ref<Transform> GetFirstChildTransform(Entity entity) {
    return GetTransform(entity)->Child(0);
}
Ref<SceneObject> GetParentGameObject(Entity entity) {
    return GetParentTransform(entity)->GetSceneObject();
}
Ref<SceneObject> GetFirstChildGameObject(Entity entity) {
    return GetFirstChildTransform(entity)->GetSceneObject();
}

std::vector<ComponentValue> GetComponents(Entity entity) {
    const Ecs::EntityData& place = entity.world->entityDataList[entity.id.idx];
    std::vector<ComponentValue> components;
    for (const int id : place.archetype->componentIds) {
        components.push_back(place.archetype->GetComponentPool(id)->Get(place.archetypeIdx));
    }
    return components;
}

std::vector<std::type_index> GetTags(Entity entity) {
    std::vector<std::type_index> tags;
    for (const int id : entity.GetArchetype()->tagBitSet.Ids())
        tags.emplace_back(Ecs::TagIdManager::GetTagType(id));
    return tags;
}

std::string GetComponentNames(Entity entity) {
    std::vector<std::type_index> types;
    for (const ComponentValue& component : GetComponents(entity))
        types.emplace_back(component.Type());
    return JoinNames(types, "HasNoComponent");
}

std::string GetTagNames(Entity entity) {
    return JoinNames(GetTags(entity), "HasNoTag");
}

std::string GetComponentAndTagNames(Entity entity) {
    return GetComponentNames(entity) + "-" + GetTagNames(entity);
}

}  // namespace EntityExtensions
}  // namespace Quarn::QuarnEcsIntegration
