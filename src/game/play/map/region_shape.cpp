#include "game/play/map/region_shape.h"

#include "engine/math/triangulation.h"
#include "engine/physics3d/collider.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "game/play/map/region_meshes.h"

namespace TheGame::Scripts::WorldMap {

void RegionShape::OnAfterRead() const {
    Engine::Triangulate(RegionMeshes::FieldEdge(outline));
}

void RegionShape::LateUpdate() {
    const auto field = GetSceneObject()->GetBehaviour<Engine::MeshRenderer>();
    plants->OwnMaterial()->SetFloat(growth, field->SharedMaterial()->GetFloat(growth));
}

void RegionShape::Build() const {
    const std::vector<Engine::Vector2> edge = RegionMeshes::FieldEdge(outline);

    const auto field = std::make_shared<Engine::Mesh>();
    field->SetPolygon(edge);
    GetSceneObject()->GetBehaviour<Engine::MeshFilter>()->SetSharedMesh(field);
    GetSceneObject()->GetBehaviour<Engine::MeshCollider>()->SetSharedMesh(field);

    for (const auto& [band, width] : shores) band->SetSharedMesh(RegionMeshes::Band(edge, width));
    plants->GetSceneObject()->GetBehaviour<Engine::MeshFilter>()->SetSharedMesh(
        RegionMeshes::Plants(edge));
}

}  // namespace TheGame::Scripts::WorldMap
