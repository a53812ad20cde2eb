#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "lib/vocabulary.h"

namespace QuarnLib::DataStructures {

/// Recycles the instances of one object template, last in first out, and makes more when it runs
/// dry. It does not track what it has handed out.
class GameObjectPool {
public:
    using View = Engine::Ref<Engine::SceneObject>;

    GameObjectPool(Engine::ObjectTemplate prefab, int nInstance, int nCapacity);

    /// Adds inactive instances, and wakes the top one so that first-time costs are paid now. The
    /// pool is never empty afterwards, and the template is left active.
    void Warm(int nInstance);

    View GetGameObject();
    /// The object has its world pose before it is activated.
    View GetGameObject(const Vector3& pos, const Quaternion& rot);
    Engine::Ref<Engine::Transform> GetTransform(const Vector3& pos, const Quaternion& rot);
    View GetGameObjectInActive();

    void ReleaseGameObject(View view);

private:
    View InstantiateInactive();

    Engine::ObjectTemplate prefab;
    std::vector<View> pooledObjects;
};

}  // namespace QuarnLib::DataStructures
