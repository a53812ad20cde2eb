#include "lib/pools/game_object_pool.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"

namespace QuarnLib::DataStructures {

using View = GameObjectPool::View;

GameObjectPool::GameObjectPool(Engine::ObjectTemplate prefab, int nInstance, int nCapacity)
    : prefab(prefab) {
    pooledObjects.reserve(nCapacity);
    Warm(nInstance);
}

void GameObjectPool::Warm(int nInstance) {
    for (int i = 0; i < nInstance; ++i) pooledObjects.push_back(InstantiateInactive());
    ReleaseGameObject(GetGameObject());
    prefab->SetActive(true);
}

View GameObjectPool::GetGameObject() {
    const View view = GetGameObjectInActive();
    view->SetActive(true);
    return view;
}

View GameObjectPool::GetGameObject(const Vector3& pos, const Quaternion& rot) {
    const View view = GetGameObjectInActive();
    view->GetTransform()->SetPositionAndRotation(pos, rot);
    view->SetActive(true);
    return view;
}

Engine::Ref<Engine::Transform> GameObjectPool::GetTransform(const Vector3& pos,
                                                            const Quaternion& rot) {
    return GetGameObject(pos, rot)->GetTransform();
}

View GameObjectPool::GetGameObjectInActive() {
    if (pooledObjects.empty()) return InstantiateInactive();
    const View view = pooledObjects.back();
    pooledObjects.pop_back();
    return view;
}

void GameObjectPool::ReleaseGameObject(View view) {
    view->SetActive(false);
    pooledObjects.push_back(view);
}

View GameObjectPool::InstantiateInactive() {
    // Switched off outside the scene, so that it does not wake.
    const View copy = Engine::CloneAsTemplate(prefab);
    copy->SetActive(false);
    Engine::Scene::Current().Admit(copy);
    return copy;
}

}  // namespace QuarnLib::DataStructures
