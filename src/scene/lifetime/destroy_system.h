#pragma once

#include <array>

#include "engine/math/plane.h"
#include "scene/binding/serialized_component.h"
#include "scene/camera/camera_comp.h"

namespace Quarn::QuarnEcsIntegration::DestroySystems {

struct DestroyLaterComp : IComponent {
    float lifeTime = 0;  ///< seconds left

    bool operator==(const DestroyLaterComp&) const = default;
    ENGINE_DESCRIBE(DestroyLaterComp, (), lifeTime)
};

/// Ends its entity when a box around it lies wholly outside the main camera's view. Without a main
/// camera it is not tested.
struct DestroyOutOfScreenComp : IComponent {
    Vector3 boundSize;

    bool operator==(const DestroyOutOfScreenComp&) const = default;
    ENGINE_DESCRIBE(DestroyOutOfScreenComp, (), boundSize)
};

/// Ends its entity when another one has ended.
struct DestroyTogetherComp : IComponent {
    Entity entity = Entity::Null;

    bool operator==(const DestroyTogetherComp&) const = default;
};

class DestroyLaterSerialized final : public SerializedComponent<DestroyLaterComp> {};
class DestroyOutOfScreenSerialized final : public SerializedComponent<DestroyOutOfScreenComp> {};

class DestroyTogetherSerialized final : public SerializedComponent<DestroyTogetherComp> {
public:
    Ref<GameObjectEntity> gameObjectEntity;

    ComponentValue GetComponentData(World& /*world*/) override {
        return DestroyTogetherComp{.entity = gameObjectEntity->entity};
    }

    ENGINE_DESCRIBE(DestroyTogetherSerialized, (SerializedComponent<DestroyTogetherComp>),
                    gameObjectEntity)
};

/// Applies the three rules above after each frame's updates.
class DestroySystem final : public System {
public:
    void LateUpdate() override;

    void DestroyOutOfScreen(Entity cameraEntity, CameraSystems::CameraComp& cameraComp,
                            Entity entity, TransformComp& transformComp,
                            DestroyOutOfScreenComp& destroyOutOfScreenComp);

private:
    Filter<DestroyLaterComp> destroyLaterFilter;
    Filter<TransformComp, DestroyOutOfScreenComp> destroyOutOfScreenFilter;
    Filter<CameraSystems::CameraComp> cameraFilter;
    Filter<DestroyTogetherComp> destroyTogetherFilter;
    std::array<Engine::Plane, 6> frustumPlaneBuffer;

    ENGINE_DESCRIBE(DestroySystem, (System), destroyLaterFilter, destroyOutOfScreenFilter,
                    cameraFilter, destroyTogetherFilter)
};

}  // namespace Quarn::QuarnEcsIntegration::DestroySystems
