#include "scene/binding/pool_manager.h"

namespace Quarn::QuarnEcsIntegration {

GameObjectEntityPool& PoolManager::GetPool(ObjectTemplate prefab) {
    auto& pool = Instance()->poolMap[prefab->InstanceId()];
    if (!pool) pool = std::make_shared<GameObjectEntityPool>(prefab);
    return *pool;
}

}  // namespace Quarn::QuarnEcsIntegration
