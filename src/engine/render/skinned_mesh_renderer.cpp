/*
 * Poses the mesh on the CPU, anew at each request for bounds, painting or an outline. Vertices go
 * through their bones into the world and back through the inverse of the object's unscaled pose;
 * drawing with that same pose then puts them where the bones had them. `Posed` returns a shared
 * member, so its next call overwrites the mesh that an earlier one returned.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/painter.h"

namespace Engine {

Matrix4 SkinnedMeshRenderer::UnscaledPose() const {
    return PoseMatrix(GetTransform()->Position(), GetTransform()->Rotation(), Vector3(1));
}

Matrix4 SkinnedMeshRenderer::VertexToWorld(std::size_t vertex) const {
    Matrix4 sum(0);
    float total = 0;
    if (vertex < mesh->boneWeights.size()) {
        const BoneWeights& weights = mesh->boneWeights[vertex];
        for (int i = 0; i < Vector4::length(); ++i) {
            const auto bone = static_cast<std::size_t>(weights.bones[i]);
            // A bone that is gone, or has no bind pose, drops out together with its share.
            if (bone >= bones.size() || bone >= mesh->bindPoses.size() || !bones[bone]) continue;
            sum += bones[bone]->LocalToWorld() * mesh->bindPoses[bone] * weights.shares[i];
            total += weights.shares[i];
        }
    }
    // Dividing makes up for dropped shares: if 0.5 and 0.25 remain, the sum is divided by 0.75.
    // Without it the vertex would be drawn towards the world's origin.
    return total > 0 ? sum / total : GetTransform()->LocalToWorld();
}

void SkinnedMeshRenderer::BakeMesh(Mesh& baked) const {
    if (!mesh) return baked.Clear();
    baked = *mesh;
    const Matrix4 fromWorld = glm::inverse(UnscaledPose());
    const auto pose = [&](const std::vector<Vector3>& source, float w) {
        scratch.clear();
        for (const Vector3& value : source) {
            // One value is pushed per vertex, so the size of `scratch` is the current vertex's
            // index. A `w` of 0 keeps translation out of normals.
            const Vector3 moved = fromWorld * (VertexToWorld(scratch.size()) * Vector4(value, w));
            scratch.push_back(w == 0 ? Normalized(moved) : moved);
        }
        return std::span(scratch);
    };
    // The span looks into `scratch`, which the next `pose` call refills, so each result is handed
    // over first.
    baked.SetVertices(pose(mesh->Vertices(), 1));
    baked.SetNormals(pose(mesh->Normals(), 0));
}

const Mesh& SkinnedMeshRenderer::Posed() const {
    BakeMesh(posed);
    return posed;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return Posed().GetBounds().Transformed(UnscaledPose());
}

void SkinnedMeshRenderer::Paint(Painter& painter) {
    // Replaces the object's transform, whose scale is already in the vertices and would count
    // twice.
    painter.SetTransform(UnscaledPose());
    PaintSubMeshes(painter, Posed());
}

void SkinnedMeshRenderer::PaintOutline(Painter& painter, Color color, float width) {
    painter.SetTransform(UnscaledPose());
    painter.DrawOutline(Posed(), color, width);
}

}  // namespace Engine
