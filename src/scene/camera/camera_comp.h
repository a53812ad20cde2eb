/*
 * Ties an engine camera to an entity, and tags the one that follows targets. CameraSystem reaches
 * both through its filters, while the authoring commands look for FollowerCameraSerialized itself.
 */
#pragma once

#include "engine/render/camera.h"
#include "scene/binding/serialized_component.h"
#include "scene/binding/serialized_tag.h"

namespace Quarn::CameraSystems {

/// The camera on an entity's scene object.
struct CameraComp : IComponent {
    Ref<Engine::Camera> camera;

    // The camera must be set before this is called.
    Engine::FrustumPlanes GetFrustumPlanes() const { return camera->GetFrustumPlanes(); }
    void GetFrustumPlanes(Engine::FrustumPlanes& planes) const { planes = GetFrustumPlanes(); }

    bool operator==(const CameraComp&) const = default;
    ENGINE_DESCRIBE(CameraComp, (), camera)
};

/// Marks the one camera that follows the level's targets.
struct FollowerCamTagComp : ITag {};

class CameraSerialized final : public QuarnEcsIntegration::SerializedComponent<CameraComp> {
public:
    void OnValidate() override {
        // Fills only an empty field, so a camera chosen by hand is kept.
        if (!component.camera) component.camera = GetSceneObject()->GetBehaviour<Engine::Camera>();
    }
};

class FollowerCameraSerialized final
    : public QuarnEcsIntegration::SerializedTag<FollowerCamTagComp> {};

}  // namespace Quarn::CameraSystems
