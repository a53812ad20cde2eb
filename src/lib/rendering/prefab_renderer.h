#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "lib/vocabulary.h"

namespace QuarnLib::Utils {

/// Draws an object template's meshes without instantiating it. The template's own position and
/// rotation are left out; its scale is kept.
class PrefabRenderer {
public:
    /// One sub-mesh, as it was when the template was read.
    struct Entry {
        std::shared_ptr<const Engine::Mesh> mesh;
        Engine::Matrix4 matrix;  ///< relative to the template's root
        std::shared_ptr<const Engine::Material> material;
        int subMeshIdx = 0;
    };

    explicit PrefabRenderer(Engine::ObjectTemplate prefab);

    /// Reads the template only if it is not the one read last.
    void UpdatePrefab(Engine::ObjectTemplate value);
    const std::vector<Entry>& Entries() const { return entries; }

    /// For every camera, in this frame.
    void DrawMesh(const Vector3& pos, const Quaternion& rot, const Vector3& scale, int layer) const;
    /// At once; see `Graphics::DrawMeshNow`. Each entry draws the whole of its mesh.
    void DrawMeshNow(const Vector3& pos, const Quaternion& rot, const Vector3& scale) const;
    /// The same through `material`, which takes each entry's texture and colour in turn.
    void DrawMeshNow(const Vector3& pos, const Quaternion& rot, const Vector3& scale,
                     Engine::Material& material) const;
    /// A little smaller than it is.
    void DrawGizmos(const Vector3& pos, const Quaternion& rot, const Vector3& scale,
                    Engine::Color color);

    Engine::ObjectTemplate prefab;

private:
    void BuildCache();
    void AddEntries(const std::shared_ptr<const Engine::Mesh>& mesh,
                    const Engine::Renderer& renderer, const Engine::Matrix4& matrix);

    std::vector<Entry> entries;
    int prefabId = 0;
};

}  // namespace QuarnLib::Utils
