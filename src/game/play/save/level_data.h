#pragma once

#include "game/common/vocabulary.h"
#include "lib/save/save_file.h"

namespace TheGame::Scripts {

/// One pipe as it is saved.
struct PipeSaveInfo {
    int pipeType = 0;  ///< the `idx` of its card
    int level = 0;
    std::vector<float> position{0, 0, 0};
    float xScale = 0;
    bool cannotSell = false;

    ENGINE_DESCRIBE(PipeSaveInfo, (), pipeType, level, position, xScale, cannotSell)
};

/// The progress of one level: money, shop, pipes and camera. A setter changes the record in
/// memory; `Save` writes it.
namespace LevelData {

constexpr const char* fileName = "level_data";

/// Loaded on first use.
::QuarnLib::DataManagement::SaveFile& File();
void Load();
/// A failure is logged, and play goes on.
void Save();
/// Empties the record and deletes its files.
void Reset();
std::string Dump();

/// Says which level the data is from now on. While the next level loads, the old one still runs
/// under the new number, so a save must not take the number from the scene manager.
void BeginLevel(int levelNo);

/// The records of the level being played, in the order in which their pipes were first saved.
std::vector<std::pair<Entity, PipeSaveInfo>>& PipeSaveInfos();
/// Copies those records into the file's data.
void SetSavePipeInfo();
/// How many records the file's data claims to hold.
int TotalPipeCount();
/// The records in the file's data. One that does not parse is logged and left out.
std::vector<PipeSaveInfo> GetPipeSaveInfo();

/// The stored list itself, at least x and y long.
std::vector<float>& GetCameraPos();

int Money();
void SetMoney(int amount);
void Earn(int amount);
void Spend(int amount);

bool StartedMoneyGiven();
void SetStartedMoneyGiven(bool given);
int CurrentPriceToBuyIdx();
void SetCurrentPriceToBuyIdx(int index);
int CurrentPriceToBuy();
void SetCurrentPriceToBuy(int price);
int CurrentPipeSelectionIdx();
void SetCurrentPipeSelectionIdx(int index);
/// The level that the data was last saved for.
int CurrentLevelNo();
void SetCurrentLevelNo(int levelNo);

}  // namespace LevelData
}  // namespace TheGame::Scripts
