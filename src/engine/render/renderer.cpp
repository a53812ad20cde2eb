/*
 * Enrols a renderer in the run's `RenderWorld` while it is enabled, and resolves the material for
 * a sub-mesh. Lookups go through `MaterialAt`, where the default stands in for a null.
 * `OwnMaterial` starts from that lookup too, so its first copy may be one of the default.
 */
#include "engine/render/renderer.h"

#include "engine/core/run_local.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/render_world.h"

namespace Engine {

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
    return MaterialAt(0);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    // Compared before the move below empties `value`. Setting the same material again keeps the
    // ownership; another ends it, and the next `OwnMaterial` copies afresh.
    ownsMaterial = ownsMaterial && value == material;
    material = std::move(value);
}

std::vector<std::shared_ptr<Material>> Renderer::SharedMaterials() const {
    std::vector<std::shared_ptr<Material>> all;
    // `<=` because the first material is held apart: two further ones make three.
    for (int i = 0; i <= std::ssize(moreMaterials); ++i) all.push_back(MaterialAt(i));
    return all;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    if (!ownsMaterial) material = SharedMaterial()->Copy();
    ownsMaterial = true;
    return material;
}

const std::shared_ptr<Material>& Renderer::MaterialAt(int subMesh) const {
    // With two further materials, sub-mesh 5 gets index 2, the last of them.
    const std::size_t index = std::min<std::size_t>(subMesh, moreMaterials.size());
    const std::shared_ptr<Material>& given = index == 0 ? material : moreMaterials[index - 1];
    return given ? given : Material::Default();
}

void Renderer::PaintSubMeshes(Painter& painter, const Mesh& mesh) const {
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        if (subMesh > 0) painter.SetMaterial(*MaterialAt(subMesh), &overrides);
        painter.Draw(mesh, subMesh);
    }
}

float Renderer::Depth(const Vector3& forward) const {
    return Dot(GetTransform()->Position(), forward);
}

void Renderer::OnEnable() {
    RunLocal<RenderWorld>().Add(*this);
}

void Renderer::OnDisable() {
    RunLocal<RenderWorld>().Remove(*this);
}

}  // namespace Engine
