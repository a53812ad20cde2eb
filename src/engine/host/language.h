#pragma once

#include <string_view>

namespace Engine {

/// The languages the engine tells apart.
enum class SystemLanguage {
    English,
    Chinese,  ///< script not stated
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Japanese,
    Russian,
    Spanish,
    Turkish,
    Other
};

/// The language of a locale, from its ISO codes: ("zh", "TW"). The country may be empty.
SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country);

}  // namespace Engine
