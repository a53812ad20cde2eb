/*
 * Runs a table of locales through LanguageOfLocale and names the pair that fails.
 */
#include "engine/host/language.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Language, TheCountryMattersOnlyForChinese) {
    using enum SystemLanguage;
    // Chinese without a country stays plain Chinese, Taiwan leaves English alone, and Portuguese
    // falls to Other.
    const std::tuple<const char*, const char*, SystemLanguage> cases[] = {
        {"fr", "CA", French},
        {"en", "TW", English},
        {"zh", "", Chinese},
        {"pt", "BR", Other},
        {"zh", "HK", ChineseTraditional},
        {"zh", "CN", ChineseSimplified}};
    for (const auto& [language, country, expected] : cases) {
        EXPECT_EQ(LanguageOfLocale(language, country), expected) << language << '_' << country;
    }
}

}  // namespace
}  // namespace Engine
