#include "scene/lifetime/destroy_system.h"

#include "engine/render/camera.h"

namespace Quarn::QuarnEcsIntegration::DestroySystems {

void DestroySystem::LateUpdate() {
    Ecs::Iterator::Iterate(cameraFilter, destroyOutOfScreenFilter,
                           std::bind_front(&DestroySystem::DestroyOutOfScreen, this));
    destroyLaterFilter.ForEach([](Entity entity, DestroyLaterComp& rule) {
        if (rule.lifeTime <= 0) {
            entity.Destroy();
        } else {
            rule.lifeTime -= DTime::deltaTime;
        }
    });
    // Last, so that whatever the other rules ended takes its followers along in the same frame.
    destroyTogetherFilter.ForEach([](Entity entity, DestroyTogetherComp& rule) {
        if (!rule.entity.IsAlive()) entity.Destroy();
    });
}

void DestroySystem::DestroyOutOfScreen(Entity /*cameraEntity*/,
                                       CameraSystems::CameraComp& /*cameraComp*/, Entity entity,
                                       TransformComp& transformComp,
                                       DestroyOutOfScreenComp& destroyOutOfScreenComp) {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera) return;  // nothing is in view, and nothing out of it
    frustumPlaneBuffer = camera->GetFrustumPlanes();
    const Engine::Bounds box{transformComp.transform->Position(), destroyOutOfScreenComp.boundSize};
    if (!Engine::IsInFrustum(frustumPlaneBuffer, box)) entity.Destroy();
}

}  // namespace Quarn::QuarnEcsIntegration::DestroySystems
