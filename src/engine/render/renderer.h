#pragma once

#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Mesh;
class Painter;

/// Base of everything that cameras draw. Renderers go back to front by the depth of their objects;
/// at equal depth those that can share a draw call go together, the oldest first.
class Renderer : public Behaviour {
public:
    /// The material as others may hold it too. Never null: the default stands in.
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> value);

    /// One for each sub-mesh; the last serves for any further ones. Never empty.
    std::vector<std::shared_ptr<Material>> SharedMaterials() const;

    /// A material that is this renderer's alone, copied from the shared one at the first call.
    const std::shared_ptr<Material>& OwnMaterial();

    /// Values that override the materials' for this renderer only.
    const PropertyBlock& GetPropertyBlock() const { return overrides; }
    void SetPropertyBlock(const PropertyBlock& block) { overrides = block; }

    /// A box around everything that `Paint` draws.
    virtual Bounds WorldBounds() const = 0;

    /// How far along `forward` it lies; the farthest is drawn first.
    virtual float Depth(const Vector3& forward) const;

    /// The painter comes set to the object's transform and the first material.
    virtual void Paint(Painter& painter) = 0;

    /// For an `OutlineRenderer`; the painter comes set to the object's transform.
    virtual void PaintOutline(Painter& /*painter*/, Color /*color*/, float /*width*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Each with its material.
    void PaintSubMeshes(Painter& painter, const Mesh& mesh) const;

private:
    friend class RenderWorld;

    const std::shared_ptr<Material>& MaterialAt(int subMesh) const;

    std::shared_ptr<Material> material;
    std::vector<std::shared_ptr<Material>> moreMaterials;  ///< from the second sub-mesh on
    bool ownsMaterial = false;
    PropertyBlock overrides;
    std::size_t indexInWorld = 0;

    ENGINE_DESCRIBE(Renderer, (Behaviour), material, moreMaterials)
};

}  // namespace Engine
