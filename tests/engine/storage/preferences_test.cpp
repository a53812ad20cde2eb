#include "engine/storage/preferences.h"

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using PreferencesTest = Testing::EngineTest;

TEST_F(PreferencesTest, SurviveARestartUnderTheirOwnKind) {
    Preferences::SetInt("version", -3);
    Preferences::Save();
    EXPECT_THAT(Files::ReadText(Files::DataFolder() / "preferences.json"),
                testing::HasSubstr("-3"));
    Preferences::SetString("language", "zh-TW");

    engine.Restart();
    EXPECT_EQ(Preferences::GetInt("version", 9), -3);
    EXPECT_EQ(Preferences::GetString("language"), "zh-TW");
    EXPECT_EQ(Preferences::GetInt("language", 9), 9);
    EXPECT_EQ(Preferences::GetString("version", "none"), "none");
}

TEST_F(PreferencesTest, WhatCannotBeReadCountsAsAbsent) {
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
    Files::CreateFolder(obstacle);
    Preferences::Save();
    EXPECT_EQ(engine.TakeErrors().size(), 1);

    Files::Delete(obstacle);
    engine.Restart();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}

}  // namespace
}  // namespace Engine
