/*
 * Maps a locale's ISO codes to an engine language by exact, case-sensitive comparison, so "EN"
 * gives Other; the country matters for Chinese alone.
 */
#include "engine/host/language.h"

#include <utility>

namespace Engine {
namespace {

SystemLanguage ChineseOf(std::string_view country) {
    if (country == "CN" || country == "SG") return SystemLanguage::ChineseSimplified;
    if (country == "TW" || country == "HK" || country == "MO") {
        return SystemLanguage::ChineseTraditional;
    }
    // An empty or unlisted country, as in ("zh", ""), leaves the script unstated instead of
    // picking one.
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country) {
    using enum SystemLanguage;
    static constexpr std::pair<std::string_view, SystemLanguage> codes[] = {
        {"en", English}, {"fr", French},  {"de", German}, {"ja", Japanese},
        {"ru", Russian}, {"es", Spanish}, {"tr", Turkish}};

    if (language == "zh") return ChineseOf(country);
    for (const auto& [code, named] : codes) {
        if (code == language) return named;
    }
    return Other;
}

}  // namespace Engine
