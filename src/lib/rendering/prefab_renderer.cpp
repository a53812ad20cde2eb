#include "lib/rendering/prefab_renderer.h"

#include <algorithm>

#include "engine/render/gizmos.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace QuarnLib::Utils {

using Engine::Matrix4, Engine::PoseMatrix;

PrefabRenderer::PrefabRenderer(Engine::ObjectTemplate prefab) : prefab(prefab) {
    BuildCache();
}

void PrefabRenderer::UpdatePrefab(Engine::ObjectTemplate value) {
    prefab = value;
    if (prefab->InstanceId() != prefabId) BuildCache();
}

void PrefabRenderer::DrawMesh(const Vector3& pos, const Quaternion& rot, const Vector3& scale,
                              int layer) const {
    const Matrix4 pose = PoseMatrix(pos, rot, scale);
    for (const Entry& entry : entries) {
        Engine::Graphics::DrawMesh(
            {entry.mesh, pose * entry.matrix, entry.material, layer, entry.subMeshIdx});
    }
}

void PrefabRenderer::DrawMeshNow(const Vector3& pos, const Quaternion& rot,
                                 const Vector3& scale) const {
    const Matrix4 pose = PoseMatrix(pos, rot, scale);
    for (const Entry& entry : entries)
        Engine::Graphics::DrawMeshNow(*entry.mesh, pose * entry.matrix, *entry.material);
}

void PrefabRenderer::DrawMeshNow(const Vector3& pos, const Quaternion& rot, const Vector3& scale,
                                 Engine::Material& material) const {
    const Matrix4 pose = PoseMatrix(pos, rot, scale);
    for (const Entry& entry : entries) {
        material.SetMainTexture(entry.material->MainTexture());
        material.SetMainColor(entry.material->MainColor());
        Engine::Graphics::DrawMeshNow(*entry.mesh, pose * entry.matrix, material);
    }
}

void PrefabRenderer::DrawGizmos(const Vector3& pos, const Quaternion& rot, const Vector3& scale,
                                Engine::Color color) {
    constexpr float gizmoScale = 0.9F;
    UpdatePrefab(prefab);
    Engine::Gizmos::SetColor(color);
    const Matrix4 pose = PoseMatrix(pos, rot, scale * gizmoScale);
    for (const Entry& entry : entries) {
        Engine::Gizmos::SetMatrix(pose * entry.matrix);
        Engine::Gizmos::DrawMesh(*entry.mesh);
    }
}

void PrefabRenderer::BuildCache() {
    entries.clear();
    prefabId = prefab->InstanceId();
    const Engine::Transform& root = *prefab->GetTransform();
    const Matrix4 toRoot =
        glm::inverse(PoseMatrix(root.LocalPosition(), root.LocalRotation(), Vector3(1)));

    for (const auto filter : prefab->GetBehavioursInChildren<Engine::MeshFilter>()) {
        const auto renderer = filter->GetSceneObject()->GetBehaviour<Engine::MeshRenderer>();
        if (!renderer || !filter->SharedMesh()) continue;
        AddEntries(filter->SharedMesh(), *renderer,
                   toRoot * filter->GetTransform()->LocalToWorld());
    }
    for (const auto skin : prefab->GetBehavioursInChildren<Engine::SkinnedMeshRenderer>()) {
        if (!skin->SharedMesh()) continue;
        const auto baked = std::make_shared<Engine::Mesh>();
        skin->BakeMesh(*baked);
        // The scale is already in the baked vertices.
        const Engine::Transform& place = *skin->GetTransform();
        AddEntries(baked, *skin,
                   toRoot * PoseMatrix(place.Position(), place.Rotation(), Vector3(1)));
    }
}

void PrefabRenderer::AddEntries(const std::shared_ptr<const Engine::Mesh>& mesh,
                                const Engine::Renderer& renderer, const Matrix4& matrix) {
    const auto materials = renderer.SharedMaterials();
    const int lastMaterial = static_cast<int>(materials.size()) - 1;
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
        entries.push_back({mesh, matrix, materials[std::min(subMesh, lastMaterial)], subMesh});
    }
}

}  // namespace QuarnLib::Utils
