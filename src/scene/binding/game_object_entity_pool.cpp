#include "scene/binding/game_object_entity_pool.h"

#include "engine/scene/instantiate.h"

namespace Quarn::QuarnEcsIntegration {

GameObjectEntityPool::GameObjectEntityPool(ObjectTemplate original)
    : prefab(Engine::Instantiate(original)) {
    constexpr int initialCapacity = 32;
    availableViews.reserve(initialCapacity);
    prefab->SetActive(false);
}

Ref<GameObjectEntity> GameObjectEntityPool::GetView() {
    // A view may have gone with its object while it waited, at the hands of anyone.
    while (!availableViews.empty() && !availableViews.back()) availableViews.pop_back();
    if (availableViews.empty()) {
        availableViews.push_back(
            Engine::Instantiate(prefab, container)->GetBehaviour<GameObjectEntity>());
    }
    const Ref<GameObjectEntity> view = availableViews.back();
    availableViews.pop_back();
    view->owner = weak_from_this();
    return view;
}

void GameObjectEntityPool::ReleaseView(Ref<GameObjectEntity> view) {
    view->entity = Entity::Null;
    view->GetSceneObject()->SetActive(false);
    availableViews.push_back(view);
}

}  // namespace Quarn::QuarnEcsIntegration
