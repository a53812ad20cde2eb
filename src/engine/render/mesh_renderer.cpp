/*
 * Passes the filter's mesh on to the painter, and draws nothing without one.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/painter.h"

namespace Engine {

const Mesh* MeshRenderer::FindMesh() const {
    // Looked up on first need and then kept; while there is none, each call searches again.
    if (!filter) filter = GetSceneObject()->GetBehaviour<MeshFilter>();
    return filter ? filter->SharedMesh().get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = FindMesh();
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(GetTransform()->LocalToWorld());
}

void MeshRenderer::Paint(Painter& painter) {
    if (const Mesh* mesh = FindMesh()) PaintSubMeshes(painter, *mesh);
}

// Expects the painter's transform to be set already, as `OutlineRenderer::Paint` does.
void MeshRenderer::PaintOutline(Painter& painter, Color color, float width) {
    if (const Mesh* mesh = FindMesh()) painter.DrawOutline(*mesh, color, width);
}

}  // namespace Engine
