#pragma once

#include <unordered_map>

#include "lib/singleton/scene_singleton.h"
#include "scene/binding/game_object_entity_pool.h"

namespace Quarn::QuarnEcsIntegration {

/// Keeps one pool of views for each template, for as long as the level's scene lasts.
class PoolManager final : public ::QuarnLib::Core::SceneSingleton<PoolManager> {
public:
    static SceneSingletonAttribute SingletonAttribute() {
        return {SceneSingletonAttribute::Type::CreateOnNewGameObject, true};
    }

    static GameObjectEntityPool& GetPool(ObjectTemplate prefab);

private:
    std::unordered_map<int, std::shared_ptr<GameObjectEntityPool>> poolMap;  ///< by instance id
};

}  // namespace Quarn::QuarnEcsIntegration
