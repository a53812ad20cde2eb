#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "scene/vocabulary.h"

namespace Quarn::QuarnEcsIntegration {
namespace Components {

/// Describes a mesh at a pose for an entity without a scene object. It is data only: no system
/// draws it.
struct SimpleMeshRendererComp : IComponent {
    Vector3 pos;
    Vector3 scale;
    Quaternion rot;
    bool changed = false;
    int layer = 0;
    std::shared_ptr<Engine::Mesh> mesh;
    std::shared_ptr<Engine::Material> material;
    Engine::Matrix4 matrix4X4;

    bool operator==(const SimpleMeshRendererComp&) const = default;
};

}  // namespace Components

namespace Systems {

/// Reserved for drawing that component. It has no phases.
class SimpleMeshRenderingSystem final : public System {};

}  // namespace Systems
}  // namespace Quarn::QuarnEcsIntegration
