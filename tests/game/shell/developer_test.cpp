/*
 * Drives the developer tools through a simulated game by taps, typed lines and key presses, and
 * judges them by the widgets, the log and the player data. The Console fixture opens a board with
 * a known tap sequence. Its tests open the window with Open or OpenUnlocked before they call Send,
 * which works through the live DevWindow instance. The login is kept apart from the window, so a
 * test can set it before a window exists and find it again after a relaunch. The other tests build
 * their own Game and cover refused sequences, the digest, the debug keys, the stats labels and the
 * hand cursor.
 */
#include <gmock/gmock.h>

#include "driver/test_board.h"
#include "engine/content/scene_loading.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/gui.h"
#include "game/common/names/animation_constants.h"
#include "game/common/player_data.h"
#include "game/play/fluid/absorbation_system.h"
#include "game/shell/developer/debug_system.h"
#include "game/shell/developer/dev_window.h"
#include "game/shell/developer/hand_mono.h"
#include "support/failing_reads.h"
#include "support/temp_folder.h"

namespace QuarnGame::DeveloperWindow {
namespace {

using namespace std::chrono_literals;
namespace Play = TheGame::Scripts;
using Engine::Key;
using Testing::Game, Testing::TestBoard;
using testing::HasSubstr, testing::Not;

constexpr const char* toolsScene = "scenes/examples/developer_tools.json";

/// Taps the upper half on the 'L'eft or the 'R'ight, or else the lower half.
void TapOut(Game& game, std::string_view taps) {
    // Only 'R' selects x 520 and only '_' selects y 480. An 'L' therefore lands at (20, 700) and a
    // '_' at (20, 480).
    for (const char tap : taps) game.Tap({tap == 'R' ? 520 : 20, tap == '_' ? 480 : 700});
}

class Console : public testing::Test {
protected:
    Console() {
        // 0 is left and 1 is right, so this is LRRLRL, the string that Open taps. It is written
        // before the board opens, so that the level finds it in place.
        game.WriteContent("resources/DevTapSequence.json", R"({"sequence": [0, 1, 1, 0, 1, 0]})");
        TestBoard().OpenIn(game);
    }

    void Open() {
        // Toggling a game that is already paused would resume it, and on a board the sequence
        // counts only during a pause.
        if (game.State() != LevelStates::Paused) game.TogglePause();
        TapOut(game, "LRRLRL");
        ASSERT_TRUE(DevWindow::InstanceExists());
    }
    void OpenUnlocked() {
        DevWindow::SetLoggedIn(true);
        Open();
    }
    void Click(Ref<Behaviour> control) { game.Tap(Game::CentreOf(control->GetTransform())); }
    static std::string Output() { return DevWindow::Instance()->outputText->Text(); }

    /// What the console shows once it has been cleared and sent the line.
    std::string Send(const std::string& line) {
        // Clearing first leaves the output with nothing but the answer to this line. Output reads
        // through DevWindow::Instance(), so the window must still exist right after the click on
        // the send button.
        const auto window = DevWindow::Instance();
        Click(window->clearButton);
        Click(window->commandField);
        game.Type(line);
        Click(window->sendButton);
        EXPECT_EQ(window->commandField->Text(), "");
        return Output();
    }

    Game game;
};

TEST_F(Console, OpensOnlyOnTheWholeSequenceWhilePaused) {
    // The right sequence tapped in a running level must open nothing. The same string opens the
    // window once the game is paused.
    TapOut(game, "LRRLRL");
    EXPECT_FALSE(DevWindow::InstanceExists());
    game.TogglePause();

    // Taps in the lower half are skipped, so LR_RL__RL counts as LRRLRL. A wrong tap sets the
    // progress back to nothing and is not itself taken as a new first tap. In LRLLRRLRL the third
    // tap is wrong and the six after it match. In LLRRLRL the second L is wrong and used up, the
    // two Rs match nothing, and the final LRL gets no further than two steps.
    const std::pair<const char*, bool> cases[] = {
        {"LRRLRL", true}, {"LR_RL__RL", true}, {"LRLLRRLRL", true}, {"LLRRLRL", false}};
    for (const auto& [taps, opens] : cases) {
        TapOut(game, taps);
        ASSERT_EQ(DevWindow::InstanceExists(), opens) << taps;
        EXPECT_EQ(DevWindow::DevWindowActive, opens);
        // A window left open here would make the next case see an instance that its own taps did
        // not open.
        if (opens) Click(DevWindow::Instance()->closeButton);
    }
}

TEST_F(Console, ThePasswordUnlocksTheDeviceForGood) {
    Open();
    // The password field holds a digest and not the plain text, so the test puts in the digest of
    // a word that it knows.
    DevWindow::Instance()->password = DevWindow::CalculateMD5Hash("Sesame");
    EXPECT_EQ(Output(), "Enter password");
    // Case and a leading space both count. The command "data" is answered as a wrong password too,
    // because commands are not carried out before the login.
    for (const char* wrong : {"sesame", " Sesame", "data"})
        EXPECT_EQ(Send(wrong), "Wrong Password\n");
    // A further word after the password does no harm.
    EXPECT_EQ(Send("Sesame please"), "Welcome\n");
    EXPECT_THAT(Send("data"), HasSubstr(PlayerData::Dump()));
    // "esame" matches both "Sesame" and "sesame", so neither the right word nor the wrong tries
    // may turn up in the log.
    for (const auto& line : game.Log().Lines()) EXPECT_THAT(line.text, Not(HasSubstr("esame")));

    // The login outlives the run: the new window greets with "Logged In" and asks for no password.
    game.Relaunch();
    Open();
    EXPECT_EQ(Output(), "Logged In");
}

TEST_F(Console, WithoutADigestNothingUnlocksIt) {
    Open();
    DevWindow::Instance()->password.clear();
    EXPECT_EQ(Send(""), "Wrong Password\n");
    EXPECT_FALSE(DevWindow::LoggedIn());
}

TEST_F(Console, CarriesOutItsCommands) {
    OpenUnlocked();
    for (const char* line : {"help", "", "what now"}) {
        EXPECT_EQ(Send(line),
                  "--Help--\nreset - resets the user data\ndata - shows player data\n"
                  "level <levelNo> - opens spesified level\n");
    }
    PlayerData::SetCurrency(4321);
    PlayerData::Save();
    // Command names ignore case, unlike the password.
    EXPECT_THAT(Send("DATA"), HasSubstr("4321"));
    EXPECT_EQ(Send("reset"), "reset data\n");
    EXPECT_EQ(PlayerData::Currency(), 0);

    // Refused are a missing number, a second space before it, letters, trailing letters, a
    // negative number and 2147483648, which is one more than an int holds. Each is answered with
    // the usage line and leaves the board's level 2 running.
    for (const char* line :
         {"level", "level  3", "level x", "level 3x", "level -1", "level 2147483648"}) {
        EXPECT_THAT(Send(line), testing::StartsWith("level <levelNo>")) << line;
        EXPECT_EQ(game.LevelNo(), 2);
    }
    // The largest int is still a level number. The answer is empty because the level is being
    // loaded, and the window is gone once that level has arrived.
    EXPECT_EQ(Send("level 2147483647"), "");
    game.WaitForLevel();
    EXPECT_EQ(game.LevelNo(), 2147483647);
    EXPECT_FALSE(DevWindow::InstanceExists());
}

TEST_F(Console, ResetEmptiesPlayerDataThatWasNeverSaved) {
    OpenUnlocked();
    // With the saved folder gone, the values set below exist only in memory. The reset has to
    // clear those as well, and sound goes back to its default, which is on.
    std::filesystem::remove_all(game.DataFolder().Path() / "Save" / PlayerData::fileName);
    PlayerData::SetCurrency(4321);
    PlayerData::SetSoundOn(false);
    EXPECT_EQ(Send("reset"), "reset data\n");
    EXPECT_EQ(PlayerData::Currency(), 0);
    EXPECT_TRUE(PlayerData::SoundOn());
}

TEST_F(Console, SaysWhyAResetFailed) {
    OpenUnlocked();
    PlayerData::SetCurrency(4321);
    PlayerData::Save();
    // Files there cannot be removed, not even by root: the folder of a disk that refuses.
    const auto folder = game.DataFolder().Path() / "Save" / PlayerData::fileName;
    // The real folder is moved aside and a link to a /proc folder takes its name, so the reset
    // meets files that the system will not delete. The output is kept before the folder is put
    // back.
    std::filesystem::rename(folder, folder.string() + ".kept");
    std::filesystem::create_directory_symlink("/proc/self/fdinfo", folder);
    const std::string output = Send("reset");
    // This removes the link itself and not what it points to, which frees the name for the real
    // folder.
    std::filesystem::remove(folder);
    std::filesystem::rename(folder.string() + ".kept", folder);

    const auto errors = game.TakeErrors();
    ASSERT_THAT(errors, testing::ElementsAre(HasSubstr("Operation not permitted")));
    // The logged error has the reason after its first ": ". The console must repeat exactly that
    // reason.
    const std::string why = errors.front().substr(errors.front().find(": ") + 2);
    EXPECT_EQ(output, "reset data\nthe reset failed: " + why + "\n");
}

TEST_F(Console, SaysThatNoResetIsMadeInARunThatCouldNotReadASave) {
    PlayerData::SetCurrency(4321);
    PlayerData::Save();
    game.Restart();
    // The reads fail for as long as this object lives. It is made after the restart and before the
    // board opens, so the new run meets the failure when it first reads the player data.
    Testing::FailingReads disk([](const std::filesystem::path& file) {
        return file.string().find(PlayerData::fileName) != std::string::npos;
    });
    TestBoard().OpenIn(game);
    game.TakeErrors();
    // Taken after the failed start, so that a difference at the end could only come from the login
    // or the reset.
    const auto before = Testing::BytesUnder(game.DataFolder().Path() / "Save");
    OpenUnlocked();
    EXPECT_EQ(Send("reset"),
              "reset data\nthe reset failed: a save could not be read, so none is "
              "deleted this run\n");
    EXPECT_EQ(Testing::BytesUnder(game.DataFolder().Path() / "Save"), before);
}

TEST_F(Console, AListenerOpensItOnce) {
    // This scene has its own listener, which needs no pause: the same six taps open the window
    // straight away.
    Engine::Scenes::Load(toolsScene);
    TapOut(game, "LRRLRL");
    ASSERT_TRUE(DevWindow::InstanceExists());
    Click(DevWindow::Instance()->closeButton);
    // The first R is out of place, and the six taps after it are a whole sequence. The window
    // stays shut because this listener has already opened it once.
    TapOut(game, "RLRRLRL");
    EXPECT_FALSE(DevWindow::InstanceExists());
}

TEST_F(Console, ACopyMadeByHandLivesBesideTheInstance) {
    Open();
    const auto instance = DevWindow::Instance();
    const auto copy = Engine::Instantiate(Engine::Resources::LoadTemplate("DevWindow"));
    // The step lets the copy start up, and would show it vanishing if a second window were not
    // allowed.
    game.Step();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetBehaviour<DevWindow>()->outputText->Text(), "Enter password");
    EXPECT_EQ(DevWindow::Instance(), instance);
}

// The console is a developer's tool: a sequence that it cannot follow keeps it shut, and the game
// plays on as if it were not there.
TEST(TapSequence, OneThatIsNotSixLeftsAndRightsIsOneErrorAndEveryLevelPlays) {
    // Steps may be words or numbers, and the index in a message counts from zero: "up" is the
    // third step, so it is sequence[2]. The cases cover an unknown word, numbers on either side of
    // 0 and 1, a list that is too short and a value that is no list.
    const std::pair<const char*, const char*> cases[] = {
        {R"(["left", "right", "up", "left", "left", "right"])",
         R"(TapSequenceSettings.sequence[2] must be left, right, or a number, not "up")"},
        {"[0, 1, 1, 0, 1, 2]", "sequence[5]: 2 is neither left nor right"},
        {"[0, 1, 1, 0, -1, 0]", "sequence[4]: -1 is neither left nor right"},
        {"[0, 1, 1, 0, 1]", "sequence: 5 steps, not 6"},
        {R"("left")", R"(TapSequenceSettings.sequence must be a list, not "left")"}};
    for (const auto& [sequence, error] : cases) {
        Game game;
        game.WriteContent("resources/DevTapSequence.json",
                          std::string(R"({"sequence": )") + sequence + "}");
        // Two levels are opened in one run, yet the check after the loop allows a single error, so
        // opening a second level must not report the file again.
        for (const int levelNo : {2, 3}) {
            TestBoard().OpenIn(game, levelNo);
            const int money = game.Money();
            EXPECT_TRUE(game.RunUntil([&] { return game.Money() > money; })) << sequence;
            game.TogglePause();
            // The string begins and ends with LRRLRL, and so also holds LRRLR, the five steps of
            // the short case.
            TapOut(game, "LRRLRLRRLRLLRRLRL");
            EXPECT_FALSE(DevWindow::InstanceExists()) << sequence;
            game.TogglePause();
        }
        EXPECT_THAT(game.TakeErrors(),
                    testing::ElementsAre("resources/DevTapSequence.json: " + std::string(error) +
                                         "; the console cannot be opened"));
    }
}

TEST(PasswordDigest, IsTheMd5OfTheAsciiText) {
    // The digest is written in upper-case hexadecimal.
    EXPECT_EQ(DevWindow::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(DevWindow::CalculateMD5Hash("aé水"), DevWindow::CalculateMD5Hash("a??"));
}

TEST(DebugKeys, GiveMoneyAndWorkTheTaps) {
    Game game;
    TestBoard().OpenIn(game);
    const auto drops = [&] { return game.All<Play::Fluid::FluidComp>().size(); };
    const int money = game.Money();
    game.PressKey(Key::Digit1);
    // The margin of 10 leaves room for money that the water earns in the same moment.
    EXPECT_NEAR(game.Money() - money, 1'000'000, 10);

    const Entity tap = game.All<Play::FluidSpawner::FluidSpawnerComp>().at(0);
    // A long flow duration keeps the tap from letting out a drop by itself during the next second,
    // so the drop seen after Digit4 comes from that key.
    tap.GetComponent<Play::FluidSpawner::FluidSpawnerComp>().flowDuration = 100;
    game.PressKey(Key::Digit5);
    game.Run(1s);
    EXPECT_EQ(drops(), 0U);
    game.PressKey(Key::Digit4);
    EXPECT_GT(drops(), 0U);

    // Digit3 shuts the taps, Digit5 clears the water that is left, and Digit4 must then bring no
    // drop from a shut tap. Clearing before shutting would leave time for a new drop.
    for (const Key key : {Key::Digit3, Key::Digit5, Key::Digit4}) game.PressKey(key);
    game.Run(1s);
    EXPECT_EQ(drops(), 0U);
    EXPECT_NEAR(game.GetSystem<Play::GameTest::DebugSystem>().Fps(), 60, 0.1);
}

TEST(DebugKeys, ShutTapsLookShut) {
    Game game;
    TestBoard().OpenIn(game);
    const Entity tap = game.All<Play::FluidSpawner::FluidSpawnerComp>().at(0);
    const auto animator = GetTransform(tap)->GetSceneObject()->GetBehaviour<Engine::Animator>();
    const auto handle = GetTransform(tap)->Find("Model/Handle");
    const auto colour = [&] {
        return handle->GetSceneObject()->GetBehaviour<Engine::SpriteRenderer>()->GetColor();
    };
    // A second lets the opening animation finish, so the position read next is the handle's
    // resting place.
    game.Run(1s);
    const Vector3 open = handle->LocalPosition();
    EXPECT_EQ(animator->CurrentState().shortNameHash, AnimationConstants::TapOpenAnim_State);
    EXPECT_GT(colour().g, colour().r) << "an open tap's handle is green";

    game.PressKey(Key::Digit3);
    game.Run(1s);
    EXPECT_EQ(animator->CurrentState().shortNameHash, AnimationConstants::TapCloseAnim_State);
    EXPECT_LT(handle->LocalPosition().y, open.y - 0.1F) << "the handle is screwed down";
    EXPECT_GT(colour().r, colour().g) << "a shut tap's handle is red";
}

TEST(DebugKeys, RemoveWaterAtAnyMomentOfItsLife) {
    Game game;
    TestBoard{.moreObjects = R"("Bog": {"template": "templates/bog.json", "position": [-3, 1]},)"}
        .OpenIn(game);
    const auto isSoaking = [&] { return !game.All<Play::Absorbation::AbsorbeFluidComp>().empty(); };
    // Each delay catches the first drop at another stage: marked, shrinking or just gone.
    for (int delay = 0; delay < 24; ++delay) {
        ASSERT_TRUE(game.RunUntil(isSoaking)) << delay;
        game.Step(delay);
        // The entities are noted before the key is pressed, and each must be dead straight after
        // it. Looking for drops afterwards could not tell an old one from a new one.
        const auto drops = game.All<Play::Fluid::FluidComp>();
        game.PressKey(Key::Digit5);
        for (const Entity drop : drops) EXPECT_FALSE(drop.IsAlive());
    }
}

TEST(DevStats, ShowOnlyOnAnUnlockedDevice) {
    Game game;
    // One thirty-second has an exact binary value, so the rates in the labels come out as whole
    // numbers.
    game.Host().SetFrameTime(1.0F / 32);
    Engine::Scenes::Load(toolsScene);
    game.Step();
    EXPECT_TRUE(Engine::Gui::Labels().empty());

    DevWindow::SetLoggedIn(true);
    // The scene is loaded again after the login, so that its stats start on an unlocked device.
    Engine::Scenes::Load(toolsScene);
    game.Step(30);
    const auto labels = Engine::Gui::Labels();
    ASSERT_EQ(labels.size(), 2U);
    EXPECT_EQ(labels[0].text, "lvl: 0");
    // The mean divides by 60 samples although only 30 frames have passed. Thirty frames of 1/32 s
    // make 0.9375 s, a sixtieth of that is 1/64 s, and so the label shows 64 beside the true rate
    // of 32.
    EXPECT_EQ(labels[1].text, "FPS: 32, FPS MEAN(60 samples): 64 ");
    EXPECT_EQ(labels[1].style.fontSize, 13);
}

TEST(HandCursor, FollowsThePointerUntilItIsParked) {
    Game game;
    Engine::Scenes::Load(toolsScene);
    const auto hand = Engine::FindBehaviour<HandMono>();
    const auto isAt = [&](Vector2 point) {
        return Engine::Magnitude(Vector2(hand->handTransform->Position()) - point) < 0.01F;
    };
    EXPECT_FALSE(game.Host().IsCursorVisible());

    game.Press({100, 100});
    // The hand glides to the pointer and does not jump, so it has not arrived straight after the
    // press but has a second later. The sprite, in contrast, changes back as soon as the button is
    // released.
    EXPECT_FALSE(isAt({100, 100}));
    game.Run(1s);
    EXPECT_TRUE(isAt({100, 100}));
    EXPECT_EQ(hand->handImage->GetSprite(), hand->handDown);
    game.Release();
    EXPECT_EQ(hand->handImage->GetSprite(), hand->handUp);

    game.Send(Engine::Scrolled{2});
    EXPECT_FLOAT_EQ(hand->handTransform->LocalScale().x, 1.2F);
    // The secondary button parks the hand: the pointer glides on to (400, 400) and the hand stays
    // at (100, 100).
    game.Send(Engine::ButtonChanged{Engine::PointerButton::Secondary, true});
    game.Glide({400, 400});
    EXPECT_TRUE(isAt({100, 100}));
}

}  // namespace
}  // namespace QuarnGame::DeveloperWindow
