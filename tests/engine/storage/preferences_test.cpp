/*
 * Sets preferences, restarts the engine and checks what comes back while preferences.json is
 * sound, broken, linked, blocked or unreadable. A restart writes out pending changes and reads the
 * file anew, so it stands for leaving and starting the program. Reported errors collect in the
 * engine until TakeErrors hands them over, so a test sees those since its last call.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/failing_reads.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using PreferencesTest = Testing::EngineTest;

TEST_F(PreferencesTest, SurviveARestartUnderTheirOwnKind) {
    Preferences::SetInt("version", -3);
    Preferences::Save();
    EXPECT_THAT(Files::ReadText(Files::DataFolder() / "preferences.json"),
                testing::HasSubstr("-3"));
    // Set after the save, so this value lasts only if the restart writes it by itself.
    Preferences::SetString("language", "zh-TW");

    engine.Restart();
    EXPECT_EQ(Preferences::GetInt("version", 9), -3);
    EXPECT_EQ(Preferences::GetString("language"), "zh-TW");
    EXPECT_EQ(Preferences::GetInt("language", 9), 9);
    EXPECT_EQ(Preferences::GetString("version", "none"), "none");
}

TEST_F(PreferencesTest, WhatCannotBeReadCountsAsAbsent) {
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits; like 1.5, it must give the
    // fallback 9 instead.
    for (const char* text : {"", "[1]", R"({"a": 1)", R"({"a": 4294967297})", R"({"a": 1.5})"}) {
        engine.DataFolder().Write("preferences.json", text);
        engine.Restart();
        EXPECT_EQ(Preferences::GetInt("a", 9), 9) << text;
    }
    EXPECT_EQ(engine.TakeErrors().size(),
              3);  // the last two files are sound; only the values are not
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndTriedAgain) {
    const Files::Path obstacle = Files::DataFolder() / "preferences.json";
    Preferences::SetInt("a", 1);
    // A folder under the file's name makes the save fail. The value has to stay pending, since the
    // restart further down is what writes it.
    Files::CreateFolder(obstacle);
    Preferences::Save();
    EXPECT_EQ(engine.TakeErrors().size(), 1);

    Files::Delete(obstacle);
    engine.Restart();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}

TEST_F(PreferencesTest, ALinkToAFileIsReadAndStaysALinkThatHoldsTheSettings) {
    // As a keeper of settings files leaves them: the file in a folder of its own, a link in place.
    const Files::Path kept = engine.DataFolder().Path() / "dotfiles" / "preferences.json";
    engine.DataFolder().Write(kept, R"({"a": 5})");
    std::filesystem::create_symlink(kept, Files::DataFolder() / "preferences.json");
    engine.Restart();
    EXPECT_EQ(Preferences::GetInt("a"), 5);
    Preferences::SetInt("b", 6);
    Preferences::Save();

    EXPECT_TRUE(std::filesystem::is_symlink(Files::DataFolder() / "preferences.json"));
    engine.Restart();
    EXPECT_EQ(Preferences::GetInt("a"), 5);
    EXPECT_EQ(Preferences::GetInt("b"), 6);
    std::filesystem::remove(kept);
    // This removes the link itself, so it succeeds though the target is already gone. Any bytes
    // found afterwards would belong to a stray draft or copy.
    EXPECT_EQ(std::filesystem::remove(Files::DataFolder() / "preferences.json"), true);
    EXPECT_THAT(Testing::BytesUnder(engine.DataFolder().Path()), testing::IsEmpty());
}

TEST_F(PreferencesTest, ALinkToAFileNotYetMadeStaysALinkWhereItsFolderIsThere) {
    const std::pair<const char*, bool> cases[] = {{"dotfiles", true}, {"unmounted", false}};
    // Writing this file creates the folder dotfiles, while unmounted stays missing. In the first
    // case saving creates the link's target; in the second it has to put a regular file in the
    // link's place.
    engine.DataFolder().Write("dotfiles/other.json", "{}");
    const Files::Path link = Files::DataFolder() / "preferences.json";
    for (const auto& [folder, staysALink] : cases) {
        SCOPED_TRACE(folder);
        const Files::Path kept = engine.DataFolder().Path() / folder / "preferences.json";
        std::filesystem::create_symlink(kept, link);
        engine.Restart();
        Preferences::SetInt("b", 6);
        Preferences::Save();
        // A link that leads nowhere yet was told of as it was read.
        EXPECT_THAT(engine.TakeErrors(),
                    testing::ElementsAre(testing::HasSubstr("counts as empty")));
        EXPECT_EQ(std::filesystem::is_symlink(link), staysALink);
        EXPECT_EQ(std::filesystem::is_regular_file(kept), staysALink);
        engine.Restart();
        EXPECT_EQ(Preferences::GetInt("b"), 6);
        EXPECT_THAT(engine.TakeErrors(), testing::IsEmpty());
        std::filesystem::remove(link);
    }
}

TEST_F(PreferencesTest, AFileThatCouldNotBeReadCountsAsEmptyAndIsKept) {
    engine.DataFolder().Write("preferences.json", R"({"a": 5})");
    const auto before = Testing::BytesUnder(engine.DataFolder().Path());
    {
        // The failure lasts for this block, so the engine both starts and saves while the settings
        // are unreadable. Writing b now would lose a, which was not seen, hence the bytes must
        // stay the same.
        Testing::FailingReads disk(
            [](const Files::Path& file) { return file.filename() == "preferences.json"; });
        engine.Restart();
        EXPECT_EQ(Preferences::GetInt("a", 9), 9);
        Preferences::SetInt("b", 6);
        Preferences::Save();
    }
    EXPECT_THAT(engine.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Input/output error")));
    EXPECT_EQ(Testing::BytesUnder(engine.DataFolder().Path()), before);
    engine.Restart();
    EXPECT_EQ(Preferences::GetInt("a"), 5);
}

}  // namespace
}  // namespace Engine
