/*
 * Turns a region's authored record into its running one, averages its drop counts and measures its
 * area. The ring made at set-up fixes how many frames the average spans, and the area becomes the
 * target that this average is held against.
 */
#include "game/play/map/world_states_comp.h"

#include <numeric>

#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "lib/geometry/polygon_math.h"

namespace TheGame::Scripts::WorldMap {

float WorldStatesComp::GetWaterBufferAverage() const {
    // Slots not yet written count as zero, so a fresh region fills gradually: 8 drops a frame
    // average 0.5 after one frame and 8 after sixteen.
    return static_cast<float>(std::reduce(waterBuffer->begin(), waterBuffer->end())) /
           static_cast<float>(waterBuffer->size());
}

ComponentValue WorldStatesSerialized::GetComponentData(World& /*world*/) {
    constexpr int framesAveraged = 16;
    WorldStatesComp region = component;
    region.waterBuffer = Share(std::vector<int>(framesAveraged));
    region.material = GetSceneObject()->GetBehaviour<Engine::MeshRenderer>()->OwnMaterial();
    // Linked meshes take the same material, so one write recolours the whole region.
    for (const Ref<SceneObject> linked : Items(region.linkedStates))
        linked->GetBehaviour<Engine::MeshRenderer>()->SetSharedMaterial(region.material);
    return region;
}

void WorldStatesSerialized::CalculateArea() {
    // Assigned rather than added, so running the command again does not pile up area.
    component.targetFluidFromArea = CalculateAreaCost(GetSceneObject());
    for (const Ref<SceneObject> linked : Items(component.linkedStates))
        component.targetFluidFromArea += CalculateAreaCost(linked);
}

float WorldStatesSerialized::CalculateAreaCost(Ref<SceneObject> object) {
    namespace PolygonMath = ::QuarnLib::Math::PolygonMath;
    float area = 0;
    const Engine::Mesh& mesh = *object->GetBehaviour<Engine::MeshFilter>()->SharedMesh();
    for (const auto& loop : PolygonMath::MeshToPolygon(mesh.Vertices(), mesh.Triangles())) {
        std::vector<Vector3> corners;
        corners.reserve(loop.size());
        // Measured after the transform, so an object's scale counts towards its target.
        for (const int vertex : loop)
            corners.push_back(object->GetTransform()->TransformPoint(mesh.Vertices()[vertex]));
        // The sign tells just the winding; without abs, loops of opposite winding would cancel
        // out.
        area += std::abs(PolygonMath::SignedArea(corners));
    }
    return area;
}

}  // namespace TheGame::Scripts::WorldMap
