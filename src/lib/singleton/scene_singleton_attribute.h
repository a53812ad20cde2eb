#pragma once

#include <string>
#include <utility>
#include <vector>

namespace QuarnLib::Core {

/// Says where a `SceneSingleton`'s instance comes from, and how long it lives.
struct SceneSingletonAttribute {
    enum class Type { ExistsInScene, LoadedFromResources, CreateOnNewGameObject };

    SceneSingletonAttribute(Type singletonCreateType, bool destroyInstanceOnLevelLoad,
                            std::string resourcesPath = {})
        : SceneSingletonAttribute(std::vector{singletonCreateType}, destroyInstanceOnLevelLoad,
                                  std::move(resourcesPath)) {}

    SceneSingletonAttribute(std::vector<Type> singletonCreateTypePriority,
                            bool destroyInstanceOnLevelLoad, std::string resourcesPath = {})
        : singletonTypePriority(std::move(singletonCreateTypePriority)),
          destroyOnLoad(destroyInstanceOnLevelLoad),
          resourcesLoadPath(std::move(resourcesPath)) {}

    std::vector<Type> singletonTypePriority;  ///< tried in this order
    bool destroyOnLoad;                       ///< false keeps the instance across scene loads
    std::string resourcesLoadPath;            ///< for `LoadedFromResources`
    bool allowSetInstance = false;
};

}  // namespace QuarnLib::Core
