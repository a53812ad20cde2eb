#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/content/text_asset.h"
#include "engine/host/language.h"
#include "game/shell/localisation/translation_table.h"

/// Turns text ids into words of the player's language.
namespace TheGame::Scripts::Localization::LocalizationManager {

constexpr const char* English = "en";
constexpr const char* French = "fr";
constexpr const char* Japanese = "ja";
constexpr const char* ChineseSimplified = "zh-CN";
constexpr const char* ChineseTraditional = "zh-TW";
constexpr const char* German = "de";
constexpr const char* Spanish = "es";
constexpr const char* Russian = "ru";
constexpr const char* Turkish = "tr";

/// The language in use: the stored preference, or else the device's.
std::string LanguageCode();
/// Texts that are already on screen stay as they are.
void SetLanguageCode(const std::string& code);
const char* GetLanguageCode(Engine::SystemLanguage systemLanguage);

std::shared_ptr<Engine::TextAsset> TranslationText();
/// Loaded on first use.
const TranslationTable& LookUpTable();
void Load();

/// The text with each "%s" replaced by the next parameter. A missing id gives the default, or else
/// "[W]" and the id, so that the gap shows on screen. A language that the table lacks is replaced
/// by English for good.
std::string GetText(const std::string& textId, std::span<const std::string> parameters = {},
                    const std::optional<std::string>& defaultValue = std::nullopt);
bool HasText(const std::string& textId);

}  // namespace TheGame::Scripts::Localization::LocalizationManager
