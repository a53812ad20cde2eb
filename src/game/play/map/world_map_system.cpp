#include "game/play/map/world_map_system.h"

#include "engine/physics3d/physics3d.h"
#include "engine/scene/instantiate.h"
#include "game/common/level/level_end_events.h"
#include "game/play/money/money_format.h"

namespace TheGame::Scripts::WorldMap {
namespace {

constexpr float driedOutFill = 0.2F;
constexpr float popupDelay = 1;
constexpr float debugTextDepth = -2;

}  // namespace

void WorldMapSystem::Awake() {
    totalStateCount = worldStatesFilter.NumberOfEntities();
    worldStatesFilter.ForEach([this](Entity entity, WorldStatesComp& region) {
        region.targetFluidFromArea *= levelSettings->worldStatesAreaMultiplier;
        if (levelSettings->enableStateDebug) region.meshText = AddDebugText(GetTransform(entity));
    });
}

void WorldMapSystem::Update() {
    CountDropsOverRegions();
    worldStatesFilter.ForEach(
        [this](Entity entity, WorldStatesComp& region) { Water(entity, region); });
    if (completedStatesFilter.NumberOfEntities() == totalStateCount)
        SendEvent(LevelCompleteEvent{.delay = popupDelay});
}

void WorldMapSystem::CountDropsOverRegions() {
    const auto regions = Engine::LayerMask::Of(PhysicsLayers::WorldMapLayer());
    fluidFilter.ForEach([&](Fluid::FluidComp& fluid, Pipe::FluidFlowInPipeComp& flow,
                            TransformComp& link) {
        if (!flow.inPipe) return;
        const Vector3 position = link.transform->Position();
        const int count =
            Engine::Physics3D::OverlapCapsule(position, {Vector2(position), CapsuleCastSecondPosZ},
                                              fluid.radius, temp->collider3DBuffer, regions);
        for (const auto collider : std::span(temp->collider3DBuffer).first(count)) {
            const Entity region = QrnGetEntity(collider);
            if (Has<WorldStatesComp>(region))
                ++region.GetComponent<WorldStatesComp>().totalFluidThisFrame;
        }
    });
}

void WorldMapSystem::Water(Entity entity, WorldStatesComp& region) const {
    std::vector<int>& ring = *region.waterBuffer;
    ring[region.bufferCounter] = std::exchange(region.totalFluidThisFrame, 0);
    region.bufferCounter = (region.bufferCounter + 1) % static_cast<int>(ring.size());
    region.wateredValue =
        Engine::Clamp(region.GetWaterBufferAverage(), 0.0F, region.targetFluidFromArea);

    const float fill = region.wateredValue / region.targetFluidFromArea;
    region.colorT =
        Engine::MoveTowards(region.colorT, fill, DTime::deltaTime * std::abs(fill - region.colorT));
    region.material->SetMainColor(
        Engine::Lerp(colorData->emptyColor, colorData->filledColor, region.colorT));
    CheckStateStats(entity, region.colorT);
    if (region.meshText) region.meshText->SetText(MoneyFormat::WithTwoDecimals(region.colorT));
}

void WorldMapSystem::CheckStateStats(Entity region, float t) const {
    if (!region.HasTag<StateCompleteTag>()) {
        if (t > levelSettings->worldStatesMinCompleteValue) region.AddTag<StateCompleteTag>();
    } else if (t < driedOutFill) {
        region.RemoveTag<StateCompleteTag>();
    }
}

Ref<Engine::MeshText> WorldMapSystem::AddDebugText(Ref<Transform> region) const {
    const Vector3 position(Vector2(region->Position()), debugTextDepth);
    return Engine::Instantiate(prefabReferences->stateDebugText, position, {}, region)
        ->GetBehaviourInChildren<Engine::MeshText>();
}

}  // namespace TheGame::Scripts::WorldMap
