/*
 * Checks how texts are looked up, filled and shown, how the translation table is parsed, and that
 * the game's own table is complete. UseTable puts a small table with untidy spacing in place
 * before a test's first lookup, and the last test leaves it out to read the real one. The language
 * comes from the simulated device unless a test sets it, and a fallback is kept in the
 * preferences. The parser is also called alone, with a log capture for its warnings.
 */
#include <gmock/gmock.h>

#include "driver/game.h"
#include "engine/storage/files.h"
#include "game/shell/localisation/text_localization_mono.h"

namespace TheGame::Scripts::Localization {
namespace {

namespace Manager = LocalizationManager;
using Engine::LogLevel, Engine::SystemLanguage;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;
using Testing::Game;

// The first line names the languages and the first column the ids. Spaces around cells, Windows
// line ends and an empty line are there to be tolerated. The row of "hello" has no German cell,
// and its hyphen is shown as a line break.
void UseTable(Game& game) {
    game.WriteContent("resources/Translations.tsv",
                      "id\ten\t de \r\n"
                      "score\t%s of %s\t%s von %s\r\n"
                      "\r\n"
                      " hello \t Good-morning \r\n");
}

TEST(Localisation, FillsPlaceholdersInOrderAndLiterally) {
    // Too few parameters leave placeholders standing, and a spare one is dropped. Inserted text is
    // not searched again: the %s inside "$&%s" stays, and "$1" fills the second placeholder of the
    // original text. The dollar signs have no special meaning.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "%s of %s"},
        {{"3"}, "3 of %s"},
        {{"3", "10", "99"}, "3 of 10"},
        {{"$&%s", "$1"}, "$&%s of $1"}};
    Game game;
    UseTable(game);
    for (const auto& [parameters, text] : cases)
        EXPECT_EQ(Manager::GetText("score", parameters), text);
}

TEST(Localisation, AnIdThatTheLanguageLacksShowsAsAGap) {
    Game game({.language = SystemLanguage::German});
    UseTable(game);
    EXPECT_EQ(Manager::GetText("score"), "%s von %s");
    EXPECT_FALSE(Manager::HasText("hello"));
    EXPECT_EQ(Manager::GetText("hello"), "[W]hello");
    // A default text given by the caller is shown in place of the marked id.
    EXPECT_EQ(Manager::GetText("hello", {}, "Hi"), "Hi");

    // The change works at once and without a second load, as the single log entry below shows.
    Manager::SetLanguageCode(Manager::English);
    EXPECT_TRUE(Manager::HasText("hello"));
    EXPECT_EQ(Manager::GetText("hello"), "Good\nmorning");
    EXPECT_THAT(game.Log().Texts(LogLevel::Info), ElementsAre("Localization Manager is Loading"));
}

TEST(Localisation, ALanguageThatTheTableLacksFallsBackToEnglishOnce) {
    Game game({.language = SystemLanguage::ChineseTraditional});
    UseTable(game);
    // HasText only reports the lack. The fallback to English is seen from GetText, which also
    // leaves "en" in the preferences.
    EXPECT_FALSE(Manager::HasText("score"));
    EXPECT_EQ(Manager::GetText("score"), "%s of %s");
    EXPECT_THAT(Engine::Files::ReadText(game.DataFolder().Path() / "preferences.json"),
                HasSubstr("\"en\""));
    // The new run takes English from the preferences, so the warning is not logged a second time.
    game.Restart();
    EXPECT_EQ(Manager::GetText("score"), "%s of %s");
    EXPECT_THAT(game.Log().Texts(LogLevel::Warning),
                ElementsAre("Missing Language Code: False zh-TW"));
}

TEST(Localisation, OfAMalformedTableTheFirstEntriesCount) {
    const Engine::LogCapture log;
    const TranslationTable expected{{"en", {{"a", "one"}, {"b", "two"}}}};
    // The second "en" column is ignored, and with it "uno" and "dos". The repeated id "a" keeps
    // "one", and "more" lies beyond the last column. Lines are numbered from 1, with the header as
    // the first.
    EXPECT_EQ(ParseTranslationTable("id\ten\ten\na\tone\tuno\na\tagain\nb\ttwo\tdos\tmore"),
              expected);
    EXPECT_THAT(log.Texts(LogLevel::Warning),
                ElementsAre(HasSubstr("line 1: the language"), HasSubstr("line 3: the id"),
                            HasSubstr("line 4: there are more cells")));
    EXPECT_THAT(ParseTranslationTable(""), IsEmpty());
}

TEST(Localisation, TrimsUnicodeWhiteSpaceButKeepsItInside) {
    const TranslationTable expected{{"ja", {{"greeting", "good\u00A0day"}}}};
    // The non-breaking space inside the text stays, while those at the edges go. U+2028 and U+0085
    // are trimmed too and do not end a row.
    EXPECT_EQ(
        ParseTranslationTable("id\t\u3000ja\u00A0\r\n"
                              "\u2003greeting\u3000\t\u00A0\u2028good\u00A0day\u3000\u0085\r\n"),
        expected);
}

TEST(Localisation, EachKindOfWidgetIsFilledAsItStarts) {
    Game game;
    UseTable(game);
    const auto object = game.Spawn(R"({"rect": {},
        "UiText": {}, "TextLocalizationMono": {},
        "MeshText": {}, "MeshTextLocalizationMono": {"text": ".", "textId": "hello"},
        "MeshUiText": {}, "MeshUiTextLocalizationMono":
            {"text": ".", "textId": "score", "parameters": ["3", "10"]}})");
    // This widget is given no text id. It ends up showing the id TEST in the marked form, since
    // the table has no such entry.
    object->GetBehaviour<TextLocalizationMono>()->OnValidate();
    game.Step();
    EXPECT_EQ(object->GetBehaviour<Engine::UiText>()->Text(), "[W]TEST");
    EXPECT_EQ(object->GetBehaviour<Engine::MeshText>()->Text(), "Good\nmorning");
    EXPECT_EQ(object->GetBehaviour<Engine::MeshUiText>()->Text(), "3 of 10");
}

TEST(Localisation, TheGameHasEveryWordInEveryLanguage) {
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::Other, "en"},
        {SystemLanguage::French, "fr"},
        {SystemLanguage::Japanese, "ja"},
        {SystemLanguage::Chinese, "zh-CN"},
        {SystemLanguage::ChineseSimplified, "zh-CN"},
        {SystemLanguage::ChineseTraditional, "zh-TW"},
        {SystemLanguage::German, "de"},
        {SystemLanguage::Spanish, "es"},
        {SystemLanguage::Russian, "ru"},
        {SystemLanguage::Turkish, "tr"}};
    for (const auto& [language, code] : cases) {
        Game game({.language = language});
        EXPECT_EQ(Manager::LanguageCode(), code);
        // The empty default makes a missing word come back empty instead of as a marked id, so
        // this one check catches missing and blank cells alike.
        for (const auto& [id, english] : Manager::LookUpTable().at(Manager::English))
            EXPECT_NE(Manager::GetText(id, {}, ""), "") << code << " " << id;
        // A warning here would mean a malformed table or a language without a column.
        EXPECT_THAT(game.Log().Texts(LogLevel::Warning), IsEmpty());
    }
}

}  // namespace
}  // namespace TheGame::Scripts::Localization
