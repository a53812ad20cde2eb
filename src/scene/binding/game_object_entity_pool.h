#pragma once

#include "scene/binding/game_object_entity.h"

namespace Quarn::QuarnEcsIntegration {

/// The switched-off scene views of one template, waiting to be used again.
class GameObjectEntityPool : public std::enable_shared_from_this<GameObjectEntityPool> {
public:
    explicit GameObjectEntityPool(ObjectTemplate original);

    /// The view released last that still exists, or a new one; still switched off, and where it
    /// was.
    Ref<GameObjectEntity> GetView();
    void ReleaseView(Ref<GameObjectEntity> view);

    Ref<SceneObject>
        prefab;  ///< an inactive copy of the template, so that new views start inactive
    Ref<Transform> container;
    std::vector<Ref<GameObjectEntity>> availableViews;
};

}  // namespace Quarn::QuarnEcsIntegration
