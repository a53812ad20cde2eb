/*
 * Keeps a level's progress in two places: the key-value data of the save file, and a live list
 * that pairs each pipe's entity with its record. Getters and setters work on the file's data at
 * once, but the live list reaches it only through SetSavePipeInfo, which Save calls before it
 * writes. All of it sits in one run-local State, whose construction loads the file.
 */
#include "game/play/save/level_data.h"

#include "engine/core/run_local.h"
#include "engine/storage/json.h"
#include "game/common/guarded_save.h"
#include "game/common/navigation/custom_scene_manager.h"
#include "game/common/saturating.h"

namespace TheGame::Scripts::LevelData {
namespace {

using ::QuarnLib::DataManagement::SaveFile;

constexpr int backupNumber = 2;

// Far more than a board has room for: a damaged count must not keep the game reading for ever.
constexpr int mostPipes = 2000;

const std::string levelKey = "currentLevelNo";
const std::string moneyKey = "money";
const std::string startedKey = "startedMoneyGiven";
const std::string priceIndexKey = "currentPriceToBuyIdx";
const std::string priceKey = "currentPriceToBuy";
const std::string cardIndexKey = "currentPipeSelectionIdx";
const std::string pipeCountKey = "totalPipeCount";
const std::string cameraKey = "cameraPosition";

// Index 0 gives "0_pipeInfo".
std::string PipeKey(int index) {
    return std::to_string(index) + "_pipeInfo";
}

struct State {
    SaveFile saveFile = SaveFile::Load(fileName, backupNumber);
    std::vector<std::pair<Entity, PipeSaveInfo>> pipeSaveInfos;
    // Empty until BeginLevel is called; until then Save asks the scene manager for the number.
    std::optional<int> levelNo;
};

State& Current() {
    return Engine::RunLocal<State>();
}

}  // namespace

SaveFile& File() {
    return Current().saveFile;
}
void Load() {
    // The call is made for its side effect: the first use constructs State, which reads the file.
    File();
}
std::string Dump() {
    return File().Dump();
}
void BeginLevel(int levelNo) {
    Current().levelNo = levelNo;
}

void Save() {
    // The pipes and the level number have to be in the file's data before it is written below.
    SetSavePipeInfo();
    SetCurrentLevelNo(Current().levelNo.value_or(
        QuarnGame::SceneManagement::CustomSceneManager::CurrentLevelNo()));
    QuarnGame::GuardSave(fileName, [] { File().Save(); });
}

// The number given to BeginLevel survives this; only the live records and the file's data go.
void Reset() {
    PipeSaveInfos().clear();
    QuarnGame::GuardSave(fileName, [] { File().Reset(); });
    // The file's own reset keeps its values while there is no folder, or when it fails.
    File() = SaveFile::Empty(fileName, backupNumber);
}

std::vector<std::pair<Entity, PipeSaveInfo>>& PipeSaveInfos() {
    return Current().pipeSaveInfos;
}

// Keys are numbered afresh from 0. After five pipes and then three, the entries 3 and 4 are not
// removed here, but the count of 3 keeps them from being read.
void SetSavePipeInfo() {
    int count = 0;
    for (auto& [pipe, record] : PipeSaveInfos())
        File().SetString(PipeKey(count++), Engine::Json::Write(record));
    File().SetInt(pipeCountKey, count);
}

int TotalPipeCount() {
    return File().GetInt(pipeCountKey, 0);
}

std::vector<PipeSaveInfo> GetPipeSaveInfo() {
    std::vector<PipeSaveInfo> records;
    // A negative count reads nothing. A count of 5000 reads 2000, and SaveSystem notices the
    // shortfall because it compares with the claimed total.
    const int count = std::min(TotalPipeCount(), mostPipes);
    for (int i = 0; i < count; ++i) {
        // Each record has its own try, so a damaged one does not cost the others.
        try {
            records.push_back(Engine::Json::Read<PipeSaveInfo>(File().GetString(PipeKey(i), "")));
        } catch (const std::exception& error) {
            Engine::Log::Error("Skipped the saved pipe \"" + PipeKey(i) + "\": " + error.what());
        }
    }
    return records;
}

std::vector<float>& GetCameraPos() {
    std::vector<float>& position = File().GetFloatList(cameraKey);
    // Appends two zeros to a short list, so an empty one becomes 0, 0 and a lone 7 becomes 7, 0,
    // 0.
    if (position.size() < 2) position.insert(position.end(), {0, 0});
    return position;
}

int Money() {
    return File().GetInt(moneyKey, 0);
}
void SetMoney(int amount) {
    File().SetInt(moneyKey, amount);
}
void Earn(int amount) {
    // Saturates instead of overflowing when the sum passes the range of int.
    SetMoney(QuarnGame::SaturatingAdd(Money(), amount));
}
void Spend(int amount) {
    // The difference is taken in double, where it cannot overflow. The funds are not checked: 100
    // less 150 stores -50, which SaveSystem raises to 0 when it next wakes.
    SetMoney(Engine::TruncateToInt(static_cast<double>(Money()) - amount));
}

bool StartedMoneyGiven() {
    return File().GetBool(startedKey, false);
}
void SetStartedMoneyGiven(bool given) {
    File().SetBool(startedKey, given);
}
int CurrentPriceToBuyIdx() {
    return File().GetInt(priceIndexKey, 0);
}
void SetCurrentPriceToBuyIdx(int index) {
    File().SetInt(priceIndexKey, index);
}
int CurrentPriceToBuy() {
    return File().GetInt(priceKey, 0);
}
void SetCurrentPriceToBuy(int price) {
    File().SetInt(priceKey, price);
}
int CurrentPipeSelectionIdx() {
    return File().GetInt(cardIndexKey, 0);
}
void SetCurrentPipeSelectionIdx(int index) {
    File().SetInt(cardIndexKey, index);
}
int CurrentLevelNo() {
    // Without a stored number this is 0, which matches no level that SaveSystem keeps, so the data
    // is reset.
    return File().GetInt(levelKey, 0);
}
void SetCurrentLevelNo(int levelNo) {
    File().SetInt(levelKey, levelNo);
}

}  // namespace TheGame::Scripts::LevelData
