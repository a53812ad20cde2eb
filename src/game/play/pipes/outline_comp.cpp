/*
 * Fills in the outline's references at authoring time, so that the game finds its renderer and
 * targets ready.
 */
#include "game/play/pipes/outline_comp.h"

#include "engine/render/mesh_renderer.h"

namespace TheGame::Scripts::Outline {

void OutlineSerialized::OnValidate() {
    if (!component.outlineRenderer)
        component.outlineRenderer = GetSceneObject()->GetBehaviour<Engine::OutlineRenderer>();
}

void OutlineSerialized::GetAllMeshRenderers() {
    std::vector<Ref<Engine::Renderer>> outlined;
    for (const auto renderer : GetSceneObject()->GetBehavioursInChildren<Engine::MeshRenderer>()) {
        // The marker counts only on the renderer's own object; unmarked children below it are
        // still outlined.
        if (!renderer->GetSceneObject()->GetBehaviour<NotOutlineableMesh>())
            outlined.emplace_back(renderer);
    }
    component.outlineRenderer->SetTargets(std::move(outlined));
    component.SetActive(false);
}

}  // namespace TheGame::Scripts::Outline
