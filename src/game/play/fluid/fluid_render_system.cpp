/*
 * Draws the free drops through the canvas. Taking their layer out of the main camera's mask keeps
 * them from being drawn twice; the layer for drops in pipes is left as it was.
 */
#include "game/play/fluid/fluid_render_system.h"

#include "game/common/names/physics_layers.h"

namespace TheGame::Scripts::Fluid {

void FluidRenderSystem::Awake() {
    fluidCanvas->Setup();
    Engine::LayerMask& shown = Engine::Camera::Main()->cullingMask;
    shown = shown & ~Engine::LayerMask::Of(PhysicsLayers::MetaballLayer());
}

void FluidRenderSystem::LateUpdate() {
    fluidCanvas->Draw();
}

}  // namespace TheGame::Scripts::Fluid
