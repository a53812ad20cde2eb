/*
 * Finds a text by language code and then by id, in a table that is parsed on first use and kept in
 * run-local state. The language code is not cached here but asked of the preferences at each
 * lookup. GetText first checks that the table has the language, switching to English if not, and
 * then fills the placeholders of the text it finds. HasText does the lookup alone, so it never
 * changes the preference.
 */
#include "game/shell/localisation/localization_manager.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/host/device.h"
#include "engine/storage/preferences.h"
#include "game/common/names/resources_path.h"
#include "game/common/required.h"

namespace TheGame::Scripts::Localization::LocalizationManager {
namespace {

constexpr const char* languageKey = "language_code";

struct State {
    std::optional<TranslationTable> table;
};

// Null stands for a missing language as well as for a missing id. Otherwise the pointer leads into
// the table itself, so it must not be kept beyond a call of Load, which replaces the table.
const std::string* FindText(const std::string& textId) {
    const TranslationTable& table = LookUpTable();
    const auto language = table.find(LanguageCode());
    if (language == table.end()) return nullptr;
    const auto text = language->second.find(textId);
    return text == language->second.end() ? nullptr : &text->second;
}

void FallBackToEnglish() {
    const std::string inEditor = Engine::Device::IsEditor() ? "True" : "False";
    // Logged before the switch, because LanguageCode would name English afterwards.
    Engine::Log::Warning("Missing Language Code: " + inEditor + " " + LanguageCode());
    SetLanguageCode(English);
    Engine::Preferences::Save();
}

std::string FillPlaceholders(std::string text, std::span<const std::string> parameters) {
    constexpr std::string_view placeholder = "%s";
    std::size_t position = 0;
    for (const std::string& parameter : parameters) {
        // With "%s of %s" and the parameters "3" and "10", the first pass gives "3 of %s" and sets
        // the position to 1, and the second gives "3 of 10". Placeholders without a parameter stay
        // in the text, and surplus parameters are dropped.
        position = text.find(placeholder, position);
        if (position == std::string::npos) break;
        text.replace(position, placeholder.size(), parameter);
        position += parameter.size();  // whatever a parameter holds, it is no placeholder
    }
    return text;
}

}  // namespace

std::string LanguageCode() {
    return Engine::Preferences::GetString(languageKey, GetLanguageCode(Engine::Device::Language()));
}

void SetLanguageCode(const std::string& code) {
    Engine::Preferences::SetString(languageKey, code);
}

const char* GetLanguageCode(Engine::SystemLanguage systemLanguage) {
    using Language = Engine::SystemLanguage;
    switch (systemLanguage) {
        case Language::Chinese:
        case Language::ChineseSimplified: return ChineseSimplified;
        case Language::ChineseTraditional: return ChineseTraditional;
        case Language::French: return French;
        case Language::German: return German;
        case Language::Japanese: return Japanese;
        case Language::Russian: return Russian;
        case Language::Spanish: return Spanish;
        case Language::Turkish: return Turkish;
        default: return English;
    }
}

std::shared_ptr<Engine::TextAsset> TranslationText() {
    return QuarnGame::Required(
        Engine::Resources::Load<Engine::TextAsset>(ResourcesPath::Translations),
        ResourcesPath::Translations);
}

const TranslationTable& LookUpTable() {
    // This has to be a reference: Load fills the same state, and a copy taken before it would
    // still be empty.
    const auto& table = Engine::RunLocal<State>().table;
    if (!table) Load();
    return table.value();
}

void Load() {
    Engine::Log::Info("Localization Manager is Loading");
    Engine::RunLocal<State>().table = ParseTranslationTable(TranslationText()->text);
}

std::string GetText(const std::string& textId, std::span<const std::string> parameters,
                    const std::optional<std::string>& defaultValue) {
    if (!LookUpTable().contains(LanguageCode())) FallBackToEnglish();
    const std::string* text = FindText(textId);
    // Only a text from the table has its placeholders filled. A default is returned as it is, even
    // an empty one.
    return text ? FillPlaceholders(*text, parameters) : defaultValue.value_or("[W]" + textId);
}

bool HasText(const std::string& textId) {
    return FindText(textId) != nullptr;
}

}  // namespace TheGame::Scripts::Localization::LocalizationManager
