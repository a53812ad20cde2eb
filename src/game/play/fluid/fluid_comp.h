#pragma once

#include "engine/physics2d/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/vocabulary.h"

namespace TheGame::Scripts::Fluid {

/// One drop of water.
struct FluidComp : IComponent {
    Ref<Transform> model;
    Ref<Engine::MeshRenderer> meshRenderer;
    Ref<Engine::CircleCollider2D> circleCollider;  ///< its object's layer tells free from in a pipe
    Timer protectionTimer;
    bool onProtection = false;  ///< it has just left a pipe, and cannot soak away yet
    float radius = 0;

    bool operator==(const FluidComp&) const = default;
    ENGINE_DESCRIBE(FluidComp, (), model, meshRenderer, circleCollider, protectionTimer,
                    onProtection, radius)
};

class FluidSerialized final : public SerializedComponent<FluidComp> {};

}  // namespace TheGame::Scripts::Fluid
