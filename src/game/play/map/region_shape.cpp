/*
 * Builds a region's field, shore and plants from its outline and passes the field's growth on to
 * the plants. One computed edge feeds every mesh, so they line up. The same trial build makes
 * reading fail and waking do nothing when the outline is unusable.
 */
#include "game/play/map/region_shape.h"

#include <stdexcept>
#include <utility>

#include "engine/content/content_files.h"
#include "engine/physics3d/collider.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "game/play/map/region_meshes.h"

namespace TheGame::Scripts::WorldMap {

void RegionShape::OnAfterRead() const {
    if (std::string problem = Problem(); !problem.empty()) {
        throw Engine::AuthoringMistake(std::move(problem));
    }
}

void RegionShape::Awake() {
    // Reported when it was read, with its file.
    if (Problem().empty()) Build();
}

void RegionShape::LateUpdate() {
    const auto field = GetSceneObject()->GetBehaviour<Engine::MeshRenderer>();
    // Copied in the late pass, so the plants follow the growth that this frame's updates gave the
    // field.
    plants->OwnMaterial()->SetFloat(growth, field->SharedMaterial()->GetFloat(growth));
}

std::string RegionShape::Problem() const {
    try {
        // A trial on a throwaway mesh: whichever step rejects the outline supplies the message.
        Engine::Mesh().SetPolygon(RegionMeshes::FieldEdge(outline));
    } catch (const std::invalid_argument& unusable) {
        return unusable.what();
    }
    return {};
}

void RegionShape::Build() const {
    const std::vector<Engine::Vector2> edge = RegionMeshes::FieldEdge(outline);

    const auto field = std::make_shared<Engine::Mesh>();
    field->SetPolygon(edge);
    // One mesh serves both display and collision, so drops count over the land that is seen.
    GetSceneObject()->GetBehaviour<Engine::MeshFilter>()->SetSharedMesh(field);
    GetSceneObject()->GetBehaviour<Engine::MeshCollider>()->SetSharedMesh(field);

    for (const auto& [band, width] : shores) band->SetSharedMesh(RegionMeshes::Band(edge, width));
    plants->GetSceneObject()->GetBehaviour<Engine::MeshFilter>()->SetSharedMesh(
        RegionMeshes::Plants(edge));
}

}  // namespace TheGame::Scripts::WorldMap
