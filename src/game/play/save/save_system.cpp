/*
 * Decides at level start whether the saved progress applies, rebuilds the level from it, and later
 * mirrors changes to the pipes into LevelData. PreAwake has to run before Awake, since it discards
 * data that belongs to another level. Awake checks the records before it builds anything from
 * them. SavePipe and RemovePipe change only the live records; Save adds the camera position and
 * has everything written.
 */
#include "game/play/save/save_system.h"

#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "game/common/navigation/custom_scene_manager.h"
#include "game/play/fluid/fluid_spawn_system.h"
#include "game/play/money/money_collector_system.h"
#include "game/play/shop/buy_pipe_system.h"

namespace TheGame::Scripts::Save {
namespace {

using CamMovement::RenderCanvasHolderComp;
using Pipe::PipeComp;
using Quarn::CameraSystems::CameraComp;

// Beyond these a saved value cannot have come from play. Both tests are false for NaN.
bool IsPlausibleCoordinate(float value) {
    return std::abs(value) <= 10'000;
}
bool IsPlausibleScale(float value) {
    // The sign is free: -1 passes, while 0, the default of a record, does not.
    return std::abs(value) >= 0.1F && std::abs(value) <= 10;
}

bool HasPlausiblePose(const PipeSaveInfo& record) {
    // The length is tested here so that Rebuild can index all three coordinates.
    return record.position.size() == 3 &&
           std::ranges::all_of(record.position, IsPlausibleCoordinate) &&
           IsPlausibleScale(record.xScale);
}

// Looks at the prefabs of the cards, because the pipes themselves are not built yet. Each record
// must have a known card, which UsableRecords ensures.
template <class Authoring>
bool AnyIs(const std::vector<PipeSaveInfo>& records, const QuarnGame::PipeData& cards) {
    return std::ranges::any_of(records, [&](const PipeSaveInfo& record) {
        return cards.GetBuyCard(record.pipeType)->pipePrefab->GetBehaviour<Authoring>() != nullptr;
    });
}

// Searches by entity, one by one. The iterator is void once a record is added or erased.
auto FindRecord(Entity pipe) {
    return std::ranges::find(LevelData::PipeSaveInfos(), pipe,
                             &std::pair<Entity, PipeSaveInfo>::first);
}

}  // namespace

void SaveSystem::PreAwake() {
    const int levelNo = QuarnGame::SceneManagement::CustomSceneManager::CurrentLevelNo();
    active = levelNo > TutorialLevel;
    // Data saved for level 3 is dropped when level 4 starts. This must come before BeginLevel and
    // Awake, which take the remaining data as this level's own.
    if (!active || LevelData::CurrentLevelNo() != levelNo) LevelData::Reset();
    LevelData::BeginLevel(levelNo);
}

void SaveSystem::Awake() {
    std::vector<PipeSaveInfo> records = UsableRecords();
    // Too few records alone do not end a level: with four usable out of five it goes on, as long
    // as a tap and a collector are among them.
    const bool damaged = records.empty() || std::ssize(records) < LevelData::TotalPipeCount();
    if (LevelData::StartedMoneyGiven() && damaged && !EarnsMoney(records)) {
        Engine::Log::Error("The saved level has no tap or no collector left: it starts afresh");
        LevelData::Reset();
        // Otherwise the leftover pipes would be built in among the level's own.
        records.clear();
    }
    RestoreCamera();
    LevelData::SetMoney(std::max(LevelData::Money(), 0));
    // The list outlives the system and may still hold entities of the level before.
    LevelData::PipeSaveInfos().clear();
    // Asked again, because the reset above clears the flag and so leads to the other branch.
    if (LevelData::StartedMoneyGiven()) {
        // The saved pipes replace those placed in the scene. This has to happen before Rebuild, or
        // the filter could catch the new pipes as well.
        initialPipeFilter.DestroyAll();
    } else {
        initialPipeFilter.ForEach([this](Entity pipe, PipeComp&) { SavePipe(pipe); });
    }
    for (const PipeSaveInfo& record : records) Rebuild(record);
}

std::vector<PipeSaveInfo> SaveSystem::UsableRecords() const {
    std::vector<PipeSaveInfo> usable;
    for (PipeSaveInfo& record : LevelData::GetPipeSaveInfo()) {
        // An unknown kind has no card. Dropping it here lets EarnsMoney and Rebuild use the card
        // without a test.
        if (pipeData->GetBuyCard(record.pipeType) && HasPlausiblePose(record)) {
            // Brings a level outside the range to its nearest end, so 0 becomes 1, instead of
            // losing the pipe.
            record.level = Engine::Clamp(record.level, 1, colorData->HighestPipeLevel());
            usable.push_back(record);
        } else {
            Engine::Log::Error("Skipped a saved pipe of unknown kind or impossible pose: " +
                               Engine::Json::Write(record));
        }
    }
    return usable;
}

bool SaveSystem::EarnsMoney(const std::vector<PipeSaveInfo>& records) const {
    return AnyIs<FluidSpawner::FluidSpawnerSerialized>(records, *pipeData) &&
           AnyIs<MoneyCollector::MoneyCollectorSerialized>(records, *pipeData);
}

void SaveSystem::RestoreCamera() {
    const std::vector<float>& saved = LevelData::GetCameraPos();
    // One bad coordinate discards both: NaN and 5 give the origin, not (0, 5).
    const bool plausible = IsPlausibleCoordinate(saved[0]) && IsPlausibleCoordinate(saved[1]);
    const Vector2 position = plausible ? Vector2(saved[0], saved[1]) : Vector2(0);
    camFilter.ForEach([&](CameraComp&, RenderCanvasHolderComp& rig, TransformComp& link) {
        rig.MoveTo(*link.transform, position);
    });
}

void SaveSystem::Rebuild(const PipeSaveInfo& record) {
    const auto card = pipeData->GetBuyCard(record.pipeType);
    const Entity pipe =
        manager->GetSystem<UI::BuyPipeSystem>()->CreatePipe(card->pipePrefab, 0, record.pipeType);
    const Ref<Transform> transform = GetTransform(pipe);
    // Only the x scale is saved; y and z stay as the prefab has them.
    transform->SetLocalScale({record.xScale, transform->LocalScale().y, transform->LocalScale().z});
    transform->SetPosition({record.position[0], record.position[1], record.position[2]});
    if (record.cannotSell) pipe.AddTag<Pipe::CannotSellTag>();
    pipe.GetComponent<PipeComp>().pipeLevel = record.level;
    LevelData::PipeSaveInfos().emplace_back(pipe, record);
}

void SaveSystem::SavePipe(Entity pipe) {
    auto& records = LevelData::PipeSaveInfos();
    const auto found = FindRecord(pipe);
    // A known pipe keeps its place in the list and a new one goes to the end. The reference holds
    // only until the list changes again.
    PipeSaveInfo& record =
        (found == records.end() ? records.emplace_back(pipe, PipeSaveInfo()) : *found).second;
    const Vector3 position = GetTransform(pipe)->Position();
    // Replaces the whole record, so a tag that the pipe has lost since is not carried along.
    record = {.pipeType = pipe.GetComponent<PipeComp>().pipeTypeIdx,
              .level = pipe.GetComponent<PipeComp>().pipeLevel,
              .position = {position.x, position.y, position.z},
              .xScale = GetTransform(pipe)->LocalScale().x,
              .cannotSell = pipe.HasTag<Pipe::CannotSellTag>()};
}

void SaveSystem::RemovePipe(Entity pipe) {
    auto& records = LevelData::PipeSaveInfos();
    // A pipe without a record is ignored. Later records move up, and the next save numbers them
    // without a gap.
    if (const auto found = FindRecord(pipe); found != records.end()) records.erase(found);
}

void SaveSystem::Save() {
    if (!active) return;
    camFilter.ForEach([](CameraComp&, RenderCanvasHolderComp&, TransformComp& link) {
        // This is the list inside the file's data, so these assignments must come before the write
        // below. If no camera matches, the earlier position stays.
        std::vector<float>& saved = LevelData::GetCameraPos();
        saved[0] = link.transform->Position().x;
        saved[1] = link.transform->Position().y;
    });
    Engine::Log::Info("saved");
    LevelData::Save();
}

}  // namespace TheGame::Scripts::Save
