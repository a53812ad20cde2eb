/*
 * Drives SaveFile through real files in the engine's data folder, including damaged and unreadable
 * ones. A save named slot with a ring size of two alternates between slot_0.data and slot_1.data,
 * so a broken newest file leaves the previous save to fall back on. The fixture writes through its
 * member save and mostly reads back through a freshly loaded SaveFile, which keeps values held in
 * memory from hiding a failure on disk. Tests that expect trouble take the logged errors and
 * compare them with what should have been reported.
 */
#include "lib/save/save_file.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "engine/storage/files.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/failing_reads.h"
#include "support/temp_folder.h"

namespace {

namespace Files = Engine::Files;
using namespace std::literals;
using QuarnLib::DataManagement::SaveFile;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class Saves : public Testing::EngineTest {
protected:
    static SaveFile Load() { return SaveFile::Load("slot", 2); }
    // Falls back to 0, so 0 tells that no turn was found.
    static int LoadedTurn() { return Load().GetInt("turn", 0); }

    Files::Path Folder() const { return engine.DataFolder().Path() / "Save" / "slot"; }
    Files::Path File(int index) const {
        return Folder() / ("slot_" + std::to_string(index) + ".data");
    }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : Files::List(Folder())) names.push_back(entry.path.filename());
        std::ranges::sort(names);
        return names;
    }

    void SaveTurn(int turn) {
        save.SetInt("turn", turn);
        save.Save();
    }

    /// Puts the text into the ring's second file, as the newest.
    void PlantNewest(std::string_view text) const {
        engine.DataFolder().Write(File(1), text);
        // An hour ahead of the clock, the file counts as newer than one written a moment ago, even
        // where file times are coarse.
        Files::SetLastWriteTime(File(1), Files::Time::clock::now() + 1h);
    }

    SaveFile save = SaveFile::Empty("slot", 2);
};

TEST_F(Saves, WritesItsFormat) {
    save.SetInt("b", 1);
    // Asking for a missing key stores the default, so a ends up in the file with 7, and the list
    // asked for below appears there empty. The second write to b keeps its place before a.
    save.GetInt("a", 7);
    save.SetInt("b", 2);
    save.GetFloatList("empty");
    save.DicStringBool("flags")["on"] = true;
    save.Save();

    const auto empty = [](const std::string& kind) {
        return "\"string" + kind + R"(SerializedDic":{"keys":[],"values":[]},)";
    };
    EXPECT_EQ(Files::ReadText(File(0)),
              "{" + empty("String") +
                  R"("stringIntSerializedDic":{"keys":["b","a"],"values":[2,7]},)" +
                  empty("Float") + empty("Bool") + empty("Long") + empty("StringList") +
                  empty("IntList") +
                  R"("stringFloatListSerializedDic":{"keys":["empty"],"values":[{"values":[]}]},)" +
                  empty("LongList") + empty("BoolList") + empty("ToStringString") +
                  empty("ToStringInt") + empty("ToStringFloat") +
                  R"("stringToStringBoolSerializedDic":{"keys":["flags"],)"
                  R"("values":[{"keys":["on"],"values":[true]}]},"fileIdx":0,"fileName":"slot"})");
    EXPECT_THAT(save.Dump(), HasSubstr("\n    \"fileIdx\": 0,\n"));
}

TEST_F(Saves, ReadsBackEveryKindOfValue) {
    save.SetString("k", "水 \"quoted\"\n");
    save.SetInt("k", INT_MIN);
    save.SetFloat("k", 0.1F);
    save.SetBool("k", true);
    save.SetLong("k", INT64_MAX);
    save.GetStringList("k") = {"a", ""};
    save.GetIntList("k") = {1, -2};
    // Both ends of the float range: 1e-40 lies below the smallest normal value and 3.4028235e38 is
    // the largest finite one.
    save.GetFloatList("k") = {1e-40F, 3.4028235e38F};
    save.GetLongList("k") = {INT64_MIN};
    save.GetBoolList("k") = {false, true};
    save.DicStringString("k")["x"] = "y";
    save.DicStringInt("k")["x"] = 3;
    save.DicStringFloat("k")["x"] = -0.5F;
    save.DicStringBool("k")["x"] = true;
    save.Save();
    save.Save();

    SaveFile loaded = Load();
    EXPECT_EQ(loaded.Dump(), save.Dump());
    EXPECT_EQ(loaded.GetString("k", ""), "水 \"quoted\"\n");
    EXPECT_EQ(loaded.GetFloat("k", 0), 0.1F);
    EXPECT_TRUE(loaded.GetBool("k", false));
    EXPECT_EQ(loaded.GetLong("k", 0), INT64_MAX);
    EXPECT_THAT(loaded.GetFloatList("k"), ElementsAre(1e-40F, 3.4028235e38F));
    EXPECT_THAT(loaded.GetBoolList("k"), ElementsAre(false, true));
    EXPECT_EQ(loaded.DicStringInt("k").At("x"), 3);
}

TEST_F(Saves, ReadsBackWhatJsonCannotSpell) {
    // JSON has no number for NaN or infinity, so these need a form of their own in the file.
    save.GetFloatList("odd") = {NAN, -INFINITY};
    save.SetString("text", "a\xFFz");
    // Neither byte is valid UTF-8, so both keys become U+FFFD and clash. The first one wins, but a
    // key that was U+FFFD all along wins over a replaced one even when it is added later. Without
    // such a choice the file would hold a key twice, which counts as corrupt.
    save.SetInt("\xFE", 1);
    save.SetInt("\xFF", 2);
    save.SetBool("\xFF", false);
    save.SetBool("\uFFFD", true);
    save.Save();

    SaveFile loaded = Load();
    EXPECT_THAT(loaded.GetFloatList("odd"), ElementsAre(testing::IsNan(), -INFINITY));
    EXPECT_EQ(loaded.GetString("text", ""), "a\uFFFDz");
    EXPECT_EQ(loaded.GetInt("\uFFFD", 0), 1);
    EXPECT_TRUE(loaded.GetBool("\uFFFD", false));
}

TEST_F(Saves, AListStaysInPlaceAsOthersAreAdded) {
    // Callers may hold on to the reference, so growing the dictionary must not move the lists
    // already in it.
    std::vector<int>& first = save.GetIntList("first");
    for (int i = 0; i < 100; ++i) save.GetIntList(std::to_string(i));
    EXPECT_EQ(&first, &save.GetIntList("first"));
}

TEST_F(Saves, UsingAKnownKeyAllocatesNothing) {
    constexpr const char* key = "a key that is too long for a small string";
    // The first write inserts the key and may allocate; only the later read and write are
    // measured. The key is too long for a string's internal buffer, so even a temporary
    // std::string would show up in the count.
    save.SetInt(key, 1);
    EXPECT_EQ(Testing::AllocationsDuring([&] { save.SetInt(key, save.GetInt(key, 0) + 1); }), 0U);
}

TEST_F(Saves, GoesRoundTheRingAndLoadsTheLatest) {
    EXPECT_EQ(LoadedTurn(), 0);
    for (int turn = 1; turn <= 5; ++turn) {
        SaveTurn(turn);
        // Turns 1, 3 and 5 land in file 0, turns 2 and 4 in file 1.
        EXPECT_THAT(Files::ReadText(File((turn - 1) % 2)),
                    HasSubstr("[" + std::to_string(turn) + "]"));
        EXPECT_EQ(LoadedTurn(), turn);
    }
    EXPECT_THAT(FileNames(), ElementsAre("slot_0.data", "slot_1.data"));
}

TEST_F(Saves, TheLatestWinsAfterTheClockWasSetBack) {
    SaveTurn(1);
    // File 0 now claims to be a day newer than anything saved next. Going by the plain clock time,
    // loading would stay at turn 1.
    Files::SetLastWriteTime(File(0), Files::Time::clock::now() + 24h);
    for (int turn = 2; turn <= 4; ++turn) {
        SaveTurn(turn);
        EXPECT_EQ(LoadedTurn(), turn);
    }
}

TEST_F(Saves, AFileCutOffAnywhereLoadsAsThePreviousSaveAndIsRepairedByTheNext) {
    SaveTurn(1);
    SaveTurn(2);
    const std::string whole = Files::ReadText(File(1));
    testing::internal::CaptureStdout();
    // Goes from an empty file up to one that lacks only its last character.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        PlantNewest(whole.substr(0, length));
        EXPECT_EQ(LoadedTurn(), 1) << length;
        EXPECT_THAT(engine.TakeErrors(), ElementsAre("File Corrupted")) << length;
    }
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("slot_1.data: "));

    // Loaded from file 0, the save must write next over the broken file 1. Deleting file 1
    // afterwards shows that turn 1 was left alone in file 0.
    save = Load();
    engine.TakeErrors();
    SaveTurn(3);
    EXPECT_EQ(LoadedTurn(), 3);
    Files::Delete(File(1));
    EXPECT_EQ(LoadedTurn(), 1);
}

TEST_F(Saves, ADraftLeftByAKilledProcessIsNeitherReadNorReported) {
    SaveFile save = SaveFile::Empty("killed", 2);
    save.SetInt("round", 1);
    save.Save();
    engine.DataFolder().Write("Save/killed/killed_1.data.tmp", "{");
    EXPECT_EQ(SaveFile::Load("killed", 2).GetInt("round", 0), 1);
}

TEST_F(Saves, AFileThatCannotBeDatedIsPassedOverInEveryListing) {
    SaveTurn(1);
    // Loading lists the folder and reports the stray, the next save reports it again, and Reset
    // deletes it along with the ring's own files.
    engine.DataFolder().Write(Folder() / "stray", "");
    Testing::SetLastWriteYear(Folder() / "stray", 2300);
    save = Load();
    EXPECT_EQ(save.GetInt("turn", 0), 1);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("File Corrupted"));

    SaveTurn(2);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("File Corrupted"));
    EXPECT_EQ(LoadedTurn(), 2);
    engine.TakeErrors();
    save.Reset();
    EXPECT_THAT(FileNames(), IsEmpty());
}

TEST_F(Saves, WritesThroughNoLinkPlantedInItsFolder) {
    const Files::Path victim = engine.DataFolder().Path() / "victim";
    Files::WriteText(victim, "untouched");
    Files::CreateFolder(Folder());
    // One link sits at a draft's name, the other at a final name, so both the write of the draft
    // and the move into place are tried. Following either link would overwrite the victim.
    for (const char* planted : {"slot_0.data.tmp", "slot_1.data"})
        std::filesystem::create_symlink(victim, Folder() / planted);
    SaveTurn(1);
    SaveTurn(2);
    EXPECT_EQ(Files::ReadText(victim), "untouched");
    EXPECT_THAT(FileNames(), ElementsAre("slot_0.data", "slot_1.data"));
    for (const int index : {0, 1}) EXPECT_FALSE(std::filesystem::is_symlink(File(index)));
    EXPECT_EQ(LoadedTurn(), 2);
}

TEST_F(Saves, AFileLargerThanAnyRecordIsCorrupt) {
    SaveTurn(1);
    // The JSON is well formed, so only the 16 MiB of text can be the reason for the refusal.
    PlantNewest(R"({"fileName":"slot","stringStringSerializedDic":{"keys":["k"],"values":[")" +
                std::string(16 << 20, 'x') + "\"]}}");
    EXPECT_EQ(LoadedTurn(), 1);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("File Corrupted"));
}

TEST_F(Saves, SkipsAFileThatIsNotASave) {
    const auto withInts = [](const std::string& dictionary) {
        return R"({"fileName":"slot","stringIntSerializedDic":)" + dictionary + "}";
    };
    // The s suffix keeps the bytes after the embedded null. The 200,000 brackets would overflow
    // the stack of a parser that recurses without a limit. 4294967296 is 2^32 and would wrap to 0
    // in 32 bits. The last two repeat a key and give fewer values than keys.
    const std::string cases[] = {"null",
                                 "[]",
                                 "{}",
                                 "\xFF\0\x01"s,
                                 std::string(200'000, '['),
                                 withInts("3"),
                                 withInts(R"({"keys":["a"],"values":["1"]})"),
                                 withInts(R"({"keys":["a"],"values":[4294967296]})"),
                                 withInts(R"({"keys":["a","a"],"values":[1,2]})"),
                                 withInts(R"({"keys":["a","b"],"values":[1]})")};
    SaveTurn(1);
    for (const std::string& text : cases) {
        PlantNewest(text);
        EXPECT_EQ(LoadedTurn(), 1) << text.substr(0, 80);
        EXPECT_THAT(engine.TakeErrors(), ElementsAre("File Corrupted")) << text.substr(0, 80);
    }
}

TEST_F(Saves, WhatIsNoRegularFileInTheFolderIsReportedAndPassedOverUnwaited) {
    SaveTurn(1);
    // Older than anything planted below, so that each is tried first.
    Testing::SetLastWriteYear(File(0), 1971);
    const Files::Path pipe = engine.DataFolder().Path() / "pipe";
    // Opening a pipe for reading normally blocks until a writer comes, so a loader that simply
    // opened it would hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<const char*, std::function<void(const Files::Path&)>> strays[] = {
        {"a named pipe that nobody writes", [](const auto& at) { mkfifo(at.c_str(), 0600); }},
        {"a link to one", [&](const auto& at) { std::filesystem::create_symlink(pipe, at); }},
        {"a link to a device",
         [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); }},
        {"a link that leads nowhere",
         [](const auto& at) { std::filesystem::create_symlink("/nowhere", at); }}};
    testing::internal::CaptureStdout();
    for (const auto& [what, plant] : strays) {
        plant(File(1));
        EXPECT_EQ(LoadedTurn(), 1) << what;
        EXPECT_THAT(engine.TakeErrors(), ElementsAre("File Corrupted")) << what;
        // Removes a link itself and not its target, which frees the name for the next stray.
        std::filesystem::remove(File(1));
    }
    testing::internal::GetCapturedStdout();
}

TEST_F(Saves, AFolderInPlaceOfAFileCostsOnlyTheSavesAimedAtIt) {
    SaveTurn(1);
    Files::CreateFolder(File(1));
    Files::SetLastWriteTime(File(1), Files::Time::clock::now() + 1h);
    // The failed save still moves the ring on, so turn 3 goes to file 0 and succeeds instead of
    // hitting the folder again.
    EXPECT_THROW(SaveTurn(2), std::filesystem::filesystem_error);
    EXPECT_EQ(LoadedTurn(), 1);
    SaveTurn(3);
    EXPECT_EQ(LoadedTurn(), 3);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("File Corrupted", "File Corrupted"));
}

TEST_F(Saves, LivesUnderTheNameItIsLoadedByAndIgnoresSurplusValues) {
    // The absolute name stays inside this test's own data folder: were the stored name obeyed,
    // the reset below would empty the folder that it names.
    const std::string elsewhere = (SaveFile::SaveFolderPath().parent_path() / "elsewhere").string();
    // These are pasted into JSON, where the escapes turn into one backslash and a null character.
    // At 300 characters, the last name is longer than common file systems allow.
    const std::string names[] = {
        "other", ".", "..", "../up", elsewhere, "a\\\\b", "a\\u0000", "", std::string(300, 'n')};
    for (const std::string& name : names) {
        // One key with two values: the 4 is used and the surplus 5 is dropped, unlike a missing
        // value, which makes the file corrupt.
        PlantNewest(R"({"fileName":")" + name +
                    R"(","stringIntSerializedDic":{"keys":["turn"],"values":[4,5]}})");
        save = Load();
        EXPECT_EQ(save.GetInt("turn", 0), 4) << name;
        EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("names another save"))) << name;
        SaveTurn(5);
        EXPECT_EQ(LoadedTurn(), 5) << name;
        EXPECT_THAT(FileNames(), ElementsAre("slot_0.data", "slot_1.data")) << name;
        save.Reset();
        EXPECT_THAT(FileNames(), IsEmpty()) << name;
    }
    EXPECT_THAT(Files::List(SaveFile::SaveFolderPath(), Files::Listing::FilesAndFolders),
                testing::SizeIs(1));
}

TEST_F(Saves, AFileThatCouldNotBeReadIsNeitherWrittenOverNorDeletedInThatRun) {
    struct Case {
        int failing;
        bool newestCutOff;
        std::vector<std::string> errors;
        int turnInTheNextRun;
    };
    const auto unread = [&](int index) {
        return "Could not read " + File(index).string() +
               ": Input/output error. Progress is not saved this run.";
    };
    // Here the newest file is the unreadable one. File 0 still holds turn 1, but the next run must
    // find turn 2 untouched.
    const Case cases[] = {{1, false, {unread(1)}, 2},
                          // The older file is then the only copy of the progress.
                          {0, true, {"File Corrupted", unread(0)}, 1}};
    testing::internal::CaptureStdout();
    for (const auto& [failing, newestCutOff, errors, turnInTheNextRun] : cases) {
        save = SaveFile::Empty("slot", 2);
        SaveTurn(1);
        SaveTurn(2);
        if (newestCutOff) PlantNewest("{");
        const auto before = Testing::BytesUnder(engine.DataFolder().Path());
        {
            // Reads fail only within this block, so the restart below finds a working disk.
            Testing::FailingReads disk(
                [&](const Files::Path& file) { return file == File(failing); });
            save = Load();
            EXPECT_THAT(engine.TakeErrors(), testing::ElementsAreArray(errors)) << failing;
            SaveTurn(3);
            save.Reset();
            // Reset clears the values in memory even though it leaves the files alone.
            EXPECT_EQ(save.GetInt("turn", 0), 0);
            // The block on writing covers the whole run, not just the save that could not be read.
            SaveFile other = SaveFile::Empty("other", 2);
            other.Save();
            EXPECT_EQ(Testing::BytesUnder(engine.DataFolder().Path()), before) << failing;
        }
        engine.Restart();
        EXPECT_EQ(LoadedTurn(), turnInTheNextRun) << failing;
        engine.TakeErrors();
        save.Reset();
    }
    testing::internal::GetCapturedStdout();
}

TEST_F(Saves, APlayerWhoMayNotReadAFileLosesNothingOfIt) {
    SaveTurn(1);
    SaveTurn(2);
    // A copy started by another user, which may write in the folders and read the older file, but
    // not read the newest.
    for (const Files::Path& folder : {engine.DataFolder().Path(), Folder().parent_path(), Folder()})
        std::filesystem::permissions(folder, std::filesystem::perms::all);
    std::filesystem::permissions(File(0), std::filesystem::perms::all);
    std::filesystem::permissions(File(1), std::filesystem::perms::none);
    const auto before = Testing::BytesUnder(engine.DataFolder().Path());

    // Giving up root cannot be undone, and root is not held back by file permissions, so the load
    // runs in a child process under another user.
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        // The group must go first: once the user is changed, the process may no longer set it.
        // Status 2 marks a failed setup.
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
        save = Load();
        SaveTurn(3);
        save.Reset();
        const auto errors = engine.TakeErrors();
        const bool toldWhy = errors.size() == 1 && errors[0].starts_with("Could not read") &&
                             errors[0].find("Permission denied") != std::string::npos;
        // Leaves without running destructors or exit handlers, so the child neither tears down the
        // fixture nor goes on with the test run.
        _exit(toldWhy && save.GetInt("turn", 0) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Testing::BytesUnder(engine.DataFolder().Path()), before);
}

TEST_F(Saves, StaysInsideTheRingWhateverIndexAFileHolds) {
    // Adding 1 to INT_MAX overflows, and a C++ remainder keeps the sign: (-4 + 1) % 2 is -1, which
    // would name slot_-1.data.
    for (const int index : {INT_MAX, INT_MIN, -4, 7}) {
        PlantNewest(R"({"fileName":"slot","fileIdx":)" + std::to_string(index) + "}");
        save = Load();
        SaveTurn(index);
        EXPECT_EQ(LoadedTurn(), index);
        EXPECT_THAT(FileNames(), testing::IsSubsetOf({"slot_0.data", "slot_1.data"}));
        save.Reset();
    }
}

TEST_F(Saves, RefusesARingWithoutAFile) {
    for (const int backupNumber : {0, -1, INT_MIN}) {
        EXPECT_THROW(SaveFile::Empty("slot", backupNumber), std::invalid_argument);
        EXPECT_THROW(SaveFile::Load("slot", backupNumber), std::invalid_argument);
    }
    EXPECT_FALSE(Files::FolderExists(Folder()));
}

TEST_F(Saves, ResetEmptiesOnlyASaveThatWasWritten) {
    save.SetInt("kept", 1);
    save.Reset();
    // Nothing was saved yet, so Reset leaves the value in place; after a save it clears both files
    // and values.
    EXPECT_EQ(save.GetInt("kept", 0), 1);

    save.Save();
    save.Reset();
    EXPECT_THAT(FileNames(), IsEmpty());
    EXPECT_EQ(save.GetInt("kept", 0), 0);
    save.Save();
    // The ring starts over at file 0; had the index been kept, this save would go to file 1.
    EXPECT_THAT(FileNames(), ElementsAre("slot_0.data"));
}

TEST(SerializedDictionary, NestsWithWholeNumberKeys) {
    // Integer keys are written as bare numbers and keep their order, 9 before 2, so the text comes
    // back unchanged.
    const std::string text = R"({"keys":["a"],"values":[{"keys":[9,2],"values":[true,false]}]})";
    auto read =
        Engine::Json::Read<Quarn::QuarnLib::DataStructures::StringToIntBoolSerializedDic>(text);
    EXPECT_TRUE(read.At("a").At(9));
    EXPECT_EQ(Engine::Json::Write(read), text);
}

}  // namespace
