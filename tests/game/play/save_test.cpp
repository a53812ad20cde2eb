/*
 * Checks that a level's progress survives a restart and that damaged, unreadable or unwritable
 * files never stop the game. The LevelSave tests begin with a board that has been played on, save
 * it, sometimes alter the stored values, and compare what the next opening restores. The later
 * tests plant bad files in the data folder before the game boots and count the errors it logs.
 * TakeErrors empties the log as it reads it, so each count covers only what happened since the
 * last call.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "driver/test_board.h"
#include "engine/storage/files.h"
#include "game/common/navigation/custom_scene_manager.h"
#include "game/common/player_data.h"
#include "game/play/save/level_data.h"
#include "support/failing_reads.h"
#include "support/points.h"
#include "support/temp_folder.h"

namespace TheGame::Scripts {
namespace {

namespace CustomSceneManager = QuarnGame::SceneManagement::CustomSceneManager;
using Engine::HostNotice;
using testing::Each, testing::ElementsAre, testing::HasSubstr, testing::SizeIs;
using Testing::Game;

/// Level 2, unlocked, with an elbow bought and the straight merged up to level 2.
class LevelSave : public testing::Test {
protected:
    // The level is unlocked before the board opens. The second purchase lands on the straight and
    // merges, so three pipes remain: the tap, the straight and the elbow.
    LevelSave() {
        QuarnGame::PlayerData::File().SetInt("last_unlocked_level", 2);
        Testing::TestBoard().OpenIn(game);
        game.Buy(2, {-3, 3});
        game.Buy(0, {-3, 6});
    }

    // The list keeps the game's own order and exact coordinates, so comparing two of them also
    // checks that pipes come back in the order they were saved.
    std::vector<std::tuple<int, int, float, float>> Pipes() const {
        std::vector<std::tuple<int, int, float, float>> pipes;
        for (const Entity pipe : game.Pipes()) {
            const auto& comp = pipe.GetComponent<Pipe::PipeComp>();
            pipes.emplace_back(comp.pipeTypeIdx, comp.pipeLevel, Game::PositionOf(pipe).x,
                               Game::PositionOf(pipe).y);
        }
        return pipes;
    }

    /// Saves, changes what was saved, and opens the level on it.
    void ReopenWith(const std::function<void(::QuarnLib::DataManagement::SaveFile&)>& damage) {
        // Saving first fills the file with the whole current board, so the damage alters one part
        // of an otherwise complete save.
        LevelData::Save();
        damage(LevelData::File());
        game.Open(2);
    }

    Game game;
};

TEST_F(LevelSave, ANewProcessFindsPipesMoneyShopAndCamera) {
    game.Drag(game.OnScreen({5, 0}), game.OnScreen({2, 1}));
    game.TogglePause();
    const auto pipes = Pipes();
    const int money = game.Money();
    const Vector2 camera = game.CameraPosition();

    game.Restart();
    // Money is compared before the boot because a running board earns, as the wait at the end of
    // this test shows.
    EXPECT_EQ(game.Money(), money);
    game.Boot();
    EXPECT_EQ(game.LevelNo(), 2);
    EXPECT_EQ(Pipes(), pipes);
    EXPECT_EQ(game.Pipes().at(1).GetComponent<Pipe::PipeComp>().levelText->Text(), "2");
    EXPECT_EQ(game.Price(), 45);
    EXPECT_EQ(game.KindOnCard(1), 2);  // five cards were dealt, so the sequence starts over
    EXPECT_EQ(game.CameraPosition(), camera);
    EXPECT_TRUE(game.RunUntil([&] { return game.Money() > money + 20; }));
}

TEST_F(LevelSave, APauseWhileTheNextLevelLoadsDoesNotHandItTheOldBoard) {
    CustomSceneManager::LoadNextLevel();
    // The notice arrives between the request and the load. If the old board were stored for level
    // 3, three pipes and a price of 45 would appear there.
    game.Send(HostNotice::FocusLost);
    game.WaitForLevel();
    EXPECT_EQ(game.LevelNo(), 3);
    EXPECT_THAT(Pipes(), SizeIs(2));
    EXPECT_EQ(game.Price(), 10);
}

TEST_F(LevelSave, TheFirstLevelsStartFromEmptyData) {
    game.Open(1);
    EXPECT_EQ(game.Price(), 10);
    EXPECT_GE(game.Money(), 1000);
}

TEST_F(LevelSave, ADamagedPipeIsSkippedAndTheRestRestored) {
    // In turn: no text, cut-off JSON, a pipe type that does not exist, a position with too few
    // coordinates, one absurdly far away, and a scale of zero.
    for (const char* record :
         {"", "{", R"({"pipeType":99,"level":1,"position":[0,0,0],"xScale":1})",
          R"({"pipeType":1,"level":1,"position":[0],"xScale":1})",
          R"({"pipeType":1,"level":1,"position":[1e30,0,0],"xScale":1})",
          R"({"pipeType":1,"level":1,"position":[0,0,0],"xScale":0})"}) {
        ReopenWith([&](auto& file) {
            // The sound records are numbered 0 to 2, so a count of 4 makes the loader read the bad
            // record 3 as well.
            file.SetInt("totalPipeCount", 4);
            file.SetString("3_pipeInfo", record);
        });
        EXPECT_THAT(Pipes(), SizeIs(3)) << record;
        EXPECT_THAT(game.TakeErrors(), SizeIs(1)) << record;
    }
}

TEST_F(LevelSave, ValuesOutOfRangeAreBroughtIntoIt) {
    ReopenWith([](auto& file) {
        file.SetString("2_pipeInfo", R"({"pipeType":3,"level":99,"position":[5,0,0],"xScale":-1})");
        file.SetInt("currentPriceToBuyIdx", -7);
        file.SetInt("currentPipeSelectionIdx", INT_MAX);
        file.SetInt("money", INT_MIN);
        file.GetFloatList("cameraPosition") = {NAN, 3};
    });
    // A level of 99 is cut down to 8, while an xScale of -1 is valid and stays as a mirrored pipe.
    EXPECT_EQ(std::get<1>(Pipes().at(2)), 8);
    EXPECT_EQ(GetTransform(game.Pipes().at(2))->LocalScale().x, -1);
    EXPECT_EQ(game.Price(), 10);
    EXPECT_GE(game.Money(), 0);
    // One NAN discards the whole camera position, including the usable 3.
    EXPECT_EQ(game.CameraPosition(), Vector2(0));
}

TEST_F(LevelSave, ALevelLeftWithoutItsTapStartsAfresh) {
    ReopenWith([](auto& file) { file.SetString("0_pipeInfo", "?"); });
    // Skipping just the tap would also leave two pipes, so the restored money and the second error
    // are what show a fresh start.
    EXPECT_THAT(Pipes(), SizeIs(2));
    EXPECT_GE(game.Money(), 1000);
    EXPECT_THAT(game.TakeErrors(), SizeIs(2));
}

TEST_F(LevelSave, ASaveThatCouldNotBeReadLosesNothingInThatRun) {
    // Without the player's data the game opens the tutorial, which drops the level's data.
    const std::pair<const char*, int> cases[] = {{"level_data", 2}, {"player_data", 1}};
    const auto pipes = Pipes();
    game.Send(HostNotice::FocusLost);
    for (const auto& [save, levelOpened] : cases) {
        game.Restart();
        // The bytes are taken after the restart, so anything written while closing is already part
        // of them.
        const auto before = Testing::BytesUnder(game.DataFolder().Path() / "Save");
        {
            // Only files whose path contains the save's name fail to read; the other save still
            // loads normally.
            Testing::FailingReads disk([save](const std::filesystem::path& file) {
                return file.string().find(save) != std::string::npos;
            });
            game.Boot();
            EXPECT_EQ(game.LevelNo(), levelOpened) << save;
            EXPECT_THAT(game.TakeErrors(),
                        ElementsAre(testing::AllOf(HasSubstr(std::string("Could not read")),
                                                   HasSubstr(save),
                                                   HasSubstr("Progress is not saved this run"))))
                << save;
            // From here to the restart the run does what would normally write a save: a purchase,
            // lost focus, a change of level and closing. All of it stays inside the scope where
            // reads fail.
            game.Buy(0, {3, -3});
            game.Send(HostNotice::FocusLost);
            game.Open(3);
            game.Send(HostNotice::FocusLost);
            game.Restart();
        }
        // Unchanged bytes prove that the failed run wrote nothing over the good save, and the boot
        // that follows must find the old board in it.
        EXPECT_EQ(Testing::BytesUnder(game.DataFolder().Path() / "Save"), before) << save;
        game.Boot();
        EXPECT_EQ(game.LevelNo(), 2) << save;
        EXPECT_EQ(Pipes(), pipes) << save;
    }
}

TEST(SoundSave, IsKeptThoughNoCollectorHasBeenBoughtYet) {
    Game game;
    Testing::TestBoard{.pipes = {{"tap", {-3, 9}}}}.OpenIn(game);
    game.Move(game.Pipes().at(0), {2, 4});
    game.Send(HostNotice::FocusLost);
    game.Open(2);
    // The board file puts the tap at (-3, 9), so (2, 4) can only come from the save. A save with a
    // single pipe is therefore sound as long as that pipe is the tap.
    EXPECT_THAT(Game::PositionOf(game.Pipes().at(0)), Testing::IsAt(2, 4));
}

TEST(DamagedFiles, AreReportedAndTheGamePlaysFromTheStart) {
    Game game;
    for (const char* file : {"preferences.json", "Save/player_data/player_data_0.data",
                             "Save/level_data/level_data_1.data"}) {
        game.DataFolder().Write(file, "{\"cut off");
    }
    game.Boot();
    EXPECT_EQ(game.LevelNo(), 1);
    EXPECT_THAT(game.TakeErrors(), SizeIs(3));
}

TEST(DamagedFiles, PreferencesThatAreNoFileOfTheGamesAreReportedOnceAndTheGamePlays) {
    using Plant = std::function<void(const std::filesystem::path&)>;
    // The number is how many errors the boot may log. Reading the device would never end, and
    // opening a named pipe without a writer blocks, so the kind of file has to be checked before
    // it is read.
    const std::tuple<const char*, Plant, int> cases[] = {
        {"a link to an endless device",
         [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }, 1},
        {"a named pipe that nobody writes", [](const auto& file) { mkfifo(file.c_str(), 0600); },
         1},
        // The start-up cannot store the version in a folder's place either.
        {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }, 2},
        {"a file larger than any the game writes",
         [](const auto& file) {
             // The text is valid JSON padded with 1 << 20 spaces, a little over 1 MiB in all, so
             // its size is the only ground for refusing it.
             Engine::Files::WriteText(
                 file, R"({"preload_version": 1, "pad": ")" + std::string(1 << 20, ' ') + "\"}");
         },
         1},
    };
    for (const auto& [what, plant, errors] : cases) {
        Game game;
        const auto file = game.DataFolder().Path() / "preferences.json";
        plant(file);
        game.Boot();
        EXPECT_EQ(game.LevelNo(), 1) << what;
        const auto logged = game.TakeErrors();
        EXPECT_THAT(logged, SizeIs(errors)) << what;
        EXPECT_THAT(logged, testing::Contains(HasSubstr("counts as empty")).Times(1)) << what;
        std::filesystem::remove(file);  // for the save on the way out
    }
}

TEST(DamagedFiles, SavesThatAreNoFileOfTheGamesAreReportedOnceAndTheGamePlays) {
    Game game;
    const auto slot = game.DataFolder().Path() / "Save/player_data/player_data_0.data";
    std::filesystem::create_directories(slot.parent_path());
    // The next symlink takes the second slot, so neither slot holds a usable save and each must
    // log its own error.
    ASSERT_EQ(mkfifo(slot.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", slot.parent_path() / "player_data_1.data");
    game.Boot();
    EXPECT_EQ(game.LevelNo(), 1);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("File Corrupted", "File Corrupted"));
}

TEST(DamagedFiles, AnAnalyticsFileThatIsNoRegularFileIsReportedOnceAndTheGamePlays) {
    using Plant = std::function<void(const std::filesystem::path&)>;
    // Opening a named pipe for writing blocks until someone reads it, and a folder cannot be
    // opened for writing. The link would accept every event and lose it, so it has to be refused
    // as well.
    const std::pair<const char*, Plant> cases[] = {
        {"a named pipe that nobody reads", [](const auto& file) { mkfifo(file.c_str(), 0600); }},
        {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }},
        {"a link", [](const auto& file) { std::filesystem::create_symlink("/dev/null", file); }}};
    for (const auto& [what, plant] : cases) {
        Game game;
        plant(game.DataFolder().Path() / "analytics.jsonl");
        game.Boot();
        EXPECT_EQ(game.LevelNo(), 1) << what;
        // Opening another level gives the game a further chance to complain, yet the single error
        // must remain the only one.
        game.Open(2);
        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Analytics events are dropped")))
            << what;
    }
}

TEST(FailedSave, BreaksOffNeitherTheWinNorTheContinueButton) {
    Game game;
    // A plain file in the folder's place makes every write below it fail.
    game.DataFolder().Write("Save", "a file where the folder should be");
    Testing::TestBoard{.regionCentre = {-3, 6}}.OpenIn(game);
    game.Continue();
    EXPECT_EQ(game.LevelNo(), 3);
    game.Restart();
    const auto errors = game.TakeErrors();
    // Each also passes on an empty list, so this line makes sure that a write was tried and
    // failed.
    EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(errors, Each(HasSubstr("Could not write")));
}

}  // namespace
}  // namespace TheGame::Scripts
