#pragma once

#include <optional>
#include <string>

#include "lib/save/save_file.h"

/// What is kept per player. A setter changes the record in memory; `Save` writes it.
namespace QuarnGame::PlayerData {

constexpr const char* fileName = "player_data";

/// Loaded on first use.
::QuarnLib::DataManagement::SaveFile& File();
void Load();
/// A failure is logged, and play goes on.
void Save();
/// Empties the record and deletes its files. Returns why they could not all be deleted, if so: a
/// failure of the disk, which is logged too, or a run that holds the saves back, which said so
/// when it began.
std::optional<std::string> Reset();
std::string Dump();

bool SoundOn();
void SetSoundOn(bool on);
bool MusicOn();
void SetMusicOn(bool on);
bool VibrationOn();
void SetVibrationOn(bool on);
bool AdsRemoved();
void SetAdsRemoved(bool removed);
int Currency();
void SetCurrency(int amount);

}  // namespace QuarnGame::PlayerData
