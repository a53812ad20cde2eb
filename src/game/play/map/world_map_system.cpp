#include "game/play/map/world_map_system.h"

#include <algorithm>
#include <cmath>

#include "engine/physics3d/physics3d.h"
#include "engine/scene/instantiate.h"
#include "game/common/level/level_end_events.h"
#include "game/play/map/region_shape.h"
#include "game/play/money/money_format.h"

namespace TheGame::Scripts::WorldMap {
namespace {

constexpr float driedOutFill = 0.2F;
constexpr float popupDelay = 1;
constexpr float debugTextDepth = -2;
constexpr float bloomTime = 0.6F;
constexpr float flashStrength = 0.35F;
// The plants' growth as a region under way reaches its end; flowers and trees need more.
constexpr float underWayGrowth = 0.55F;
// Steps of the share that the ground shows: each lifts its watered edge by less than a pixel, and
// between them the ground looks the same from frame to frame, so it can be kept as drawn.
constexpr float shownShareSteps = 512;
// How many steps the fill may stray from the share shown before the share follows it: about the
// pixel either way by which a steady stream's count of drops sways it, which is not worth showing.
constexpr float shareSlack = 2;

// A value shown in steps, which follows the exact one only once it has strayed by the slack from
// what is shown; empty and full are shown as they are.
float InSteps(float shown, float exact) {
    const float slack = std::min({shareSlack / shownShareSteps, exact, 1 - exact});
    const float held = Engine::Clamp(shown, exact - slack, exact + slack);
    return std::round(held * shownShareSteps) / shownShareSteps;
}

constexpr Engine::Property dryColor("_Dry");
constexpr Engine::Property finishedColor("_Finished");
constexpr Engine::Property shareDone("_Share");
constexpr Engine::Property done("_Done");

}  // namespace

void WorldMapSystem::Awake() {
    totalStateCount = worldStatesFilter.NumberOfEntities();
    looks.reserve(totalStateCount);
    worldStatesFilter.ForEach([this](Entity entity, WorldStatesComp& region) {
        looks.push_back({.region = entity});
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

void WorldMapSystem::Water(Entity entity, WorldStatesComp& region) {
    std::vector<int>& ring = *region.waterBuffer;
    ring[region.bufferCounter] = std::exchange(region.totalFluidThisFrame, 0);
    region.bufferCounter = (region.bufferCounter + 1) % static_cast<int>(ring.size());
    region.wateredValue =
        Engine::Clamp(region.GetWaterBufferAverage(), 0.0F, region.targetFluidFromArea);

    const float fill = region.wateredValue / region.targetFluidFromArea;
    region.colorT =
        Engine::MoveTowards(region.colorT, fill, DTime::deltaTime * std::abs(fill - region.colorT));
    CheckStateStats(entity, region.colorT);
    Show(entity, region);
    if (region.meshText) region.meshText->SetText(MoneyFormat::WithTwoDecimals(region.colorT));
}

void WorldMapSystem::Show(Entity entity, WorldStatesComp& region) {
    const bool complete = entity.HasTag<StateCompleteTag>();
    Look& look = LookOf(entity);
    look.bloom =
        complete ? Engine::MoveTowards(look.bloom, 1.0F, DTime::deltaTime / bloomTime) : 0.0F;
    const float threshold = levelSettings->worldStatesMinCompleteValue;
    const float exactShare = threshold > 0 ? Engine::Clamp01(region.colorT / threshold) : 1.0F;
    Engine::Material& material = *region.material;
    const float share = InSteps(material.GetFloat(shareDone), exactShare);
    const float flash = 4 * look.bloom * (1 - look.bloom);

    material.SetColor(dryColor, colorData->emptyColor);
    material.SetFloat(shareDone, share);
    material.SetFloat(done, complete ? 1.0F : 0.0F);
    const float growth =
        complete ? Engine::Lerp(underWayGrowth, 1.0F, look.bloom) : underWayGrowth * share;
    material.SetFloat(RegionShape::growth, growth);
    material.SetColor(finishedColor, Engine::Lerp(colorData->filledColor, Engine::Colors::white,
                                                  flashStrength * flash));
    // The colour blends by the fill, in steps held as the share's are, so that it changes only when
    // what the field shows does. Under way that is the fill that the share shows; a complete field
    // is drawn in the finished green, and its colour still tells how watered it is.
    look.fill = complete ? InSteps(look.fill, Engine::Clamp01(region.colorT))
                         : Engine::Clamp01(share * threshold);
    material.SetMainColor(Engine::Lerp(colorData->emptyColor, colorData->filledColor, look.fill));
}

WorldMapSystem::Look& WorldMapSystem::LookOf(Entity region) {
    const auto found = std::ranges::find(looks, region, &Look::region);
    return found != looks.end() ? *found : looks.emplace_back(Look{.region = region});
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
