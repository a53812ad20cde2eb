#pragma once

#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws the mesh of its object's `MeshFilter`.
class MeshRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Paint(Painter& painter) override;
    void PaintOutline(Painter& painter, Color color, float width) override;

private:
    const Mesh* FindMesh() const;

    mutable Ref<MeshFilter> filter;
};

}  // namespace Engine
