/*
 * Turns a level number into a scene and loads it behind a popup that outlives the switch.
 * LoadLevelScene picks the entry from the level list, records the number and passes the scene to
 * LoadScene, whose SceneLoaderMono then spreads the load over several frames. The current number,
 * the custom list and the replay order share one State until Init clears it, while the highest
 * unlocked level is kept in PlayerData.
 */
#include "game/common/navigation/custom_scene_manager.h"

#include <charconv>

#include "engine/content/content.h"
#include "engine/content/scene_loading.h"
#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/scene/instantiate.h"
#include "game/common/names/resources_path.h"
#include "game/common/navigation/loading_mono.h"
#include "game/common/player_data.h"
#include "game/common/required.h"
#include "game/common/saturating.h"
#include "game/common/split.h"
#include "lib/time/timer.h"

namespace QuarnGame::SceneManagement::CustomSceneManager {
namespace {

constexpr const char* lastUnlockedKey = "last_unlocked_level";
constexpr int firstLevel = 1;
constexpr int replaySeed = 20;
constexpr int latestReplayStart = 10;
constexpr int popupSortingOrder = 10;
constexpr float realShareOfBar = 0.25F;

struct State {
    int currentLevelNo = 0;
    std::vector<int> randomLevels;
    std::optional<std::string> changedLevelOrder;
    std::shared_ptr<LevelListScriptable> changedLevelList;
};

State& Current() {
    return Engine::RunLocal<State>();
}

int ReplayedEntry(int levelNo, int listLength) {
    std::vector<int>& replay = Current().randomLevels;
    if (replay.empty()) {
        Engine::Random::Seed(replaySeed);
        // A list of 30 starts at min(15, 10) and replays entries 10 to 29; a list of 6 replays 3
        // to 5. Half of a non-empty list's length is below that length, so the modulo below never
        // divides by zero.
        for (int entry = std::min(listLength / 2, latestReplayStart); entry < listLength; ++entry)
            replay.push_back(entry);
        for (int& entry : replay)
            std::swap(entry, replay[Engine::Random::Range(0, static_cast<int>(replay.size()))]);
    }
    return replay[levelNo % replay.size()];
}

}  // namespace

void SceneLoaderMono::Awake() {
    GetSceneObject()->KeepAcrossLoads();
}

Engine::Routine SceneLoaderMono::Load() {
    const auto popup = Engine::Instantiate(Required(
        Engine::Resources::LoadTemplate(ResourcesPath::LoadingPopup), ResourcesPath::LoadingPopup));
    const auto screen = popup->GetBehaviour<UI::LoadingMono>();
    screen->canvas->SetSortingOrder(popupSortingOrder);
    popup->KeepAcrossLoads();
    co_yield Engine::NextFrame{};

    const auto load = Engine::Scenes::LoadAsync(sceneName);
    while (!load->isDone) {
        screen->bar->SetFillAmount(load->progress * realShareOfBar);
        co_yield Engine::NextFrame{};
    }
    ::QuarnLib::Utils::Timer timer(FakeLoadingDuration);
    while (!timer.Update(Engine::Time::DeltaTime())) {
        // Halfway through the timer the bar stands at 0.25 + 0.75 * 0.5, which is 0.625.
        screen->bar->SetFillAmount(Engine::Lerp(realShareOfBar, 1.0F, timer.NormalizedTime()));
        co_yield Engine::NextFrame{};
    }
    screen->bar->SetFillAmount(1);
    Engine::Destroy(popup);
    Engine::Destroy(GetSceneObject());
}

void Init() {
    Current() = {};
}
int CurrentLevelNo() {
    return Current().currentLevelNo;
}
int LastUnlockedLevel() {
    return std::max(PlayerData::File().GetInt(lastUnlockedKey, firstLevel), firstLevel);
}

void UnlockNextLevel() {
    // Finishing level 3 with 7 unlocked stores max(7, 4), so a replay never lowers the progress.
    PlayerData::File().SetInt(lastUnlockedKey,
                              std::max(LastUnlockedLevel(), SaturatingAdd(CurrentLevelNo(), 1)));
    PlayerData::Save();
}

void LoadLevelScene(int levelNo) {
    const auto list = LoadLevelList();
    Required(!list->levels.empty(), "levels in its level list");
    const int length = static_cast<int>(list->levels.size());
    const LevelScene& scene =
        list->levels.at(levelNo < length ? levelNo : ReplayedEntry(levelNo, length));
    // Set after the lookup, so a number that at() refuses, such as a negative one, leaves the old
    // number in place.
    Current().currentLevelNo = levelNo;
    LoadScene(scene);
}

void LoadNextLevel() {
    LoadLevelScene(SaturatingAdd(CurrentLevelNo(), 1));
}
void RestartLevel() {
    LoadLevelScene(CurrentLevelNo());
}
void LoadLastUnlockedLevel() {
    LoadLevelScene(LastUnlockedLevel());
}

void LoadScene(const std::string& sceneName) {
    // Load reads the name only after its first yield, so it can be assigned once the behaviour is
    // added.
    Engine::SceneObject::Create("SceneLoader")->AddBehaviour<SceneLoaderMono>()->sceneName =
        sceneName;
}

void SetChangedLevelOrder(std::string order) {
    Current().changedLevelOrder = std::move(order);
}

std::optional<std::vector<int>> ParseLevelOrder() {
    const std::string text = Current().changedLevelOrder.value_or("");
    std::vector<int> order;
    for (const std::string_view piece : Split(text, ',')) {
        const char* end = piece.data() + piece.size();
        const auto [stop, error] = std::from_chars(piece.data(), end, order.emplace_back());
        // from_chars skips no spaces and may stop early, so "2, 3" and "2,3a" each void the whole
        // order. An unset order is one empty piece, which fails the same way.
        if (error != std::errc() || stop != end) return std::nullopt;
    }
    return order;
}

std::shared_ptr<const LevelListScriptable> LoadLevelList() {
    auto& changed = Current().changedLevelList;
    if (changed) return changed;
    auto authored =
        Required(Engine::Resources::Load<LevelListScriptable>(ResourcesPath::DefLevelList),
                 ResourcesPath::DefLevelList);
    const auto order = ParseLevelOrder();
    // The authored list is not stored in the state, so an order set later still counts; once a
    // changed list is built, a new order waits for Init.
    if (!order) return authored;

    changed = std::make_shared<LevelListScriptable>();
    // Index 0 is a filler, as levels count from 1: the order "4,2" gives a blank, then authored
    // entries 4 and 2. An invalid index becomes an empty scene, which keeps later levels in place.
    changed->levels.emplace_back();
    for (const int entry : *order) {
        const bool valid = entry >= 0 && entry < std::ssize(authored->levels);
        changed->levels.push_back(valid ? authored->levels[entry] : LevelScene());
    }
    return changed;
}

}  // namespace QuarnGame::SceneManagement::CustomSceneManager
