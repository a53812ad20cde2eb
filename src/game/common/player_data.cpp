#include "game/common/player_data.h"

#include "engine/core/run_local.h"
#include "game/common/guarded_save.h"

namespace QuarnGame::PlayerData {
namespace {

using ::QuarnLib::DataManagement::SaveFile;

constexpr int backupNumber = 2;
constexpr const char* soundKey = "sound_on";
constexpr const char* musicKey = "music_on";
constexpr const char* vibrationKey = "vibration_on";
constexpr const char* adsRemovedKey = "ads_removed";
constexpr const char* currencyKey = "currency";

struct Record {
    SaveFile file = SaveFile::Load(fileName, backupNumber);
};

}  // namespace

SaveFile& File() {
    return Engine::RunLocal<Record>().file;
}
void Load() {
    File();
}
void Save() {
    GuardSave(fileName, [] { File().Save(); });
}
std::optional<std::string> Reset() {
    // Read first, as a file that cannot be read holds every save back: then the record is emptied
    // and nothing deleted, which is no reset.
    Load();
    auto failure = SaveFile::HoldsBack() ? std::optional<std::string>(
                                               "a save could not be read, so none is deleted "
                                               "this run")
                                         : GuardSave(fileName, [] { File().Reset(); });
    // The file's own reset keeps its values while there is no folder, or when it fails.
    File() = SaveFile::Empty(fileName, backupNumber);
    return failure;
}
std::string Dump() {
    return File().Dump();
}

bool SoundOn() {
    return File().GetBool(soundKey, true);
}
void SetSoundOn(bool on) {
    File().SetBool(soundKey, on);
}
bool MusicOn() {
    return File().GetBool(musicKey, true);
}
void SetMusicOn(bool on) {
    File().SetBool(musicKey, on);
}
bool VibrationOn() {
    return File().GetBool(vibrationKey, true);
}
void SetVibrationOn(bool on) {
    File().SetBool(vibrationKey, on);
}
bool AdsRemoved() {
    return File().GetBool(adsRemovedKey, false);
}
void SetAdsRemoved(bool removed) {
    File().SetBool(adsRemovedKey, removed);
}
int Currency() {
    return File().GetInt(currencyKey, 0);
}
void SetCurrency(int amount) {
    File().SetInt(currencyKey, amount);
}

}  // namespace QuarnGame::PlayerData
