#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh whose vertices follow bones. A vertex with no living bone follows the object.
class SkinnedMeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

    /// Makes `baked` the mesh as it is posed now, relative to the object's position and rotation:
    /// the object's scale is in the vertices.
    void BakeMesh(Mesh& baked) const;

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) override;
    void PaintOutline(Painter& painter, Color color, float width) override;

    std::vector<Ref<Transform>> bones;

private:
    Matrix4 UnscaledPose() const;
    Matrix4 VertexToWorld(std::size_t vertex) const;
    const Mesh& Posed() const;

    std::shared_ptr<Mesh> mesh;
    // Members only to keep their capacity.
    mutable Mesh posed;
    mutable std::vector<Vector3> scratch;

    ENGINE_DESCRIBE(SkinnedMeshRenderer, (Renderer), mesh, bones)
};

}  // namespace Engine
