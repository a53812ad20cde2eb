#pragma once

#include "scene/vocabulary.h"

namespace Quarn::QuarnEcsIntegration {

class GameObjectEntity;

namespace Components {

/// Links an entity to its scene object. When it leaves the entity, the object goes too.
struct TransformComp : IComponent {
    Ref<Transform> transform;
    Ref<GameObjectEntity> gameObjectEntity;

    bool operator==(const TransformComp&) const = default;
};

}  // namespace Components

using Components::TransformComp;

}  // namespace Quarn::QuarnEcsIntegration
