#pragma once

#include "engine/render/material.h"
#include "engine/render/text/mesh_text.h"
#include "game/common/vocabulary.h"

namespace TheGame::Scripts::WorldMap {

/// One region of the map, watered by the drops that flow in pipes over it.
struct WorldStatesComp : IComponent {
    float targetFluidFromArea = 0;               ///< how many drops fill it
    SharedList<Ref<SceneObject>> linkedStates;   ///< further meshes that belong to it
    std::shared_ptr<Engine::Material> material;  ///< its own, shared with those
    float wateredValue = 0;
    int totalFluidThisFrame = 0;
    SharedList<int> waterBuffer;  ///< a ring of the last frames' counts, made at set-up
    int bufferCounter = 0;
    float colorT = 0;  ///< the smoothed fill, 0 to 1
    Ref<Engine::MeshText> meshText;

    float GetWaterBufferAverage() const;

    bool operator==(const WorldStatesComp&) const = default;
    ENGINE_DESCRIBE(WorldStatesComp, (), targetFluidFromArea, linkedStates, colorT)
};

class WorldStatesSerialized final : public SerializedComponent<WorldStatesComp> {
public:
    ComponentValue GetComponentData(World& world) override;

    /// Authoring command: sets the target to the area of the region's meshes.
    void CalculateArea();
    /// The area, in the world, inside each boundary loop of the object's mesh; holes count too.
    static float CalculateAreaCost(Ref<SceneObject> object);
};

/// A region that counts as watered.
struct StateCompleteTag : ITag {};

}  // namespace TheGame::Scripts::WorldMap
