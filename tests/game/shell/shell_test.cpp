/*
 * Covers what surrounds a level: start-up and the wiping of old data, scene loading, the level
 * list, the end of a level, and the ad, analytics and haptics services. The tests act on a
 * simulated device whose data folder outlives a restart, which is how they check what one run
 * leaves for the next. Level ends are set off by events sent to LevelEndSystem and then followed
 * by letting time pass and tapping buttons. Results are read from the scene, the preferences, the
 * saves, the log and the analytics file.
 */
#include <gmock/gmock.h>

#include <set>

#include "driver/test_board.h"
#include "engine/content/scene_loading.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "game/common/level/level_end_events.h"
#include "game/common/navigation/custom_scene_manager.h"
#include "game/common/navigation/loading_mono.h"
#include "game/common/player_data.h"
#include "game/play/save/level_data.h"
#include "game/shell/developer/dev_window.h"
#include "game/shell/level/level_end_system.h"
#include "game/shell/screens/end_popup_systems.h"
#include "game/shell/services/ads/ad_editor_log_handler.h"
#include "game/shell/services/ads/ad_service.h"
#include "game/shell/services/ads/editor_ad_handler.h"
#include "game/shell/services/analytics/analytics_editor_handler.h"
#include "game/shell/services/nimbrel/nimbrel_wrapper.h"
#include "game/shell/services/vibration_manager.h"
#include "scene/binding/game_object_entity.h"
#include "scene/tween/tween_comp.h"
#include "support/failing_reads.h"
#include "support/temp_folder.h"

namespace QuarnGame {
namespace {

using namespace std::chrono_literals;
namespace Ads = TheGame::Scripts::Services::Ads;
namespace CustomSceneManager = SceneManagement::CustomSceneManager;
using testing::ElementsAre, testing::HasSubstr;
using Binding = Quarn::QuarnEcsIntegration::GameObjectEntity;
using Testing::Game, Testing::TestBoard;

// The file holds one JSON object per line in the order of the events, so a test can compare the
// whole text.
std::string Analytics(const Game& game) {
    return Engine::Files::ReadText(game.DataFolder().Path() / "analytics.jsonl");
}

TEST(StartUp, OnlyDataOfAnotherVersionIsWiped) {
    // The first number is the stored version, with -1 for none stored. Data without a version or
    // with version 1 keeps its level 2. Versions 0 and 2 are both wiped, the older as well as the
    // newer, and the game starts at level 1.
    const std::pair<int, int> versionAndLevel[] = {{-1, 2}, {1, 2}, {0, 1}, {2, 1}};
    for (const auto& [version, level] : versionAndLevel) {
        Game game;
        PlayerData::File().SetInt("last_unlocked_level", 2);
        PlayerData::Save();
        if (version >= 0) Engine::Preferences::SetInt("preload_version", version);
        game.Relaunch();
        EXPECT_EQ(game.LevelNo(), level) << version;
        // Whether or not a wipe took place, the current version is stored afterwards.
        EXPECT_EQ(Engine::Preferences::GetInt("preload_version"), 1);
    }
}

TEST(StartUp, AWipeThatASaveHeldBackIsMadeInTheNextRunThatReadsIt) {
    for (const char* unread : {"player_data", "level_data"}) {
        SCOPED_TRACE(unread);
        Game game;
        PlayerData::File().SetInt("last_unlocked_level", 2);
        PlayerData::Save();
        TheGame::Scripts::LevelData::Save();
        // Version 0 makes the next start want to wipe the two saves written above.
        Engine::Preferences::SetInt("preload_version", 0);
        game.Restart();
        const auto before = Testing::BytesUnder(game.DataFolder().Path() / "Save");
        {
            // The reads fail for one of the two saves, chosen by a part of its path, and only
            // until the end of this block.
            Testing::FailingReads disk([unread](const std::filesystem::path& file) {
                return file.string().find(unread) != std::string::npos;
            });
            game.Boot();
            game.TakeErrors();
            // The old version has to stay, because it is what makes the next run try the wipe
            // again.
            EXPECT_EQ(Engine::Preferences::GetInt("preload_version"), 0);
            // The run ends while the disk still fails, so it gets no chance to read the save after
            // all.
            game.Restart();
        }
        // The wipe is held back as a whole: the save that could be read is untouched as well.
        EXPECT_EQ(Testing::BytesUnder(game.DataFolder().Path() / "Save"), before);
        game.Boot();
        EXPECT_EQ(game.LevelNo(), 1);
        EXPECT_EQ(Engine::Preferences::GetInt("preload_version"), 1);
    }
}

TEST(StartUp, TheLoadingBarFillsWithoutGoingBack) {
    Game game;
    CustomSceneManager::LoadLevelScene(2);
    game.Step();
    std::vector<float> fills;
    // The reference turns false once the popup is destroyed, which ends the loop. One fill is
    // noted per frame, and more than thirty of them show that the bar fills gradually before it
    // reaches 1.
    for (const auto popup = Engine::FindBehaviour<UI::LoadingMono>(); popup; game.Step())
        fills.push_back(popup->bar->FillAmount());
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    EXPECT_GT(fills.size(), 30);
    EXPECT_EQ(fills.back(), 1);
}

TEST(StartUp, AMissingPartOfALevelIsOneClearError) {
    Game game;
    game.LoadSceneText(R"({"children": {"Level": {"LevelController": {}}}})");
    game.Step(3);
    // Exactly one error may come out of three frames, so the failed level must not report it again
    // on each step.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("GameSharedDataMono")));
    // A board without cards opens, and tapping the place of the first card yields the single
    // error.
    TestBoard{.cards = {}}.OpenIn(game);
    game.Tap(game.Card(0));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("levelPipeSets")));
}

TEST(StartUp, AnAuthoredValueThatCannotBeUsedIsReportedAndTheLevelPlays) {
    Game game;
    game.WriteContent("resources/DevTapSequence.json", R"({"sequence": [0, 1, 1, 0, 1]})");
    // Three faults are planted: the short tap sequence, an easing number without a curve in
    // Banner's second timeline, and an empty step in its child Sign. The messages count from zero,
    // so the second step of the second timeline is timeLineDataList[1].tweens[1].
    TestBoard{.moreObjects = R"("Banner": {"GameObjectEntity": {}, "TweenSerialized": {
        "timeLineDataList": [{"tweens": [{"type": "Wait", "duration": 1}]},
                             {"tweens": [{"type": "Wait"}, {"type": "MoveTD", "easingFunction": 23}]}]},
        "children": {"Sign": {"GameObjectEntity": {}, "TweenSerialized": {
            "timeLineDataList": [{"tweens": [null]}]}}}},)"}
        .OpenIn(game);
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre("resources/DevTapSequence.json: sequence: 5 steps, not 6; the console "
                            "cannot be opened",
                            "scenes/test_board.json: Banner: TweenSerialized: timeLineDataList[1]"
                            ".tweens[1].easingFunction: no easing curve has the number 23",
                            "scenes/test_board.json: Banner/Sign: TweenSerialized: "
                            "timeLineDataList[0].tweens[0]: the step is empty"));
    const auto banner = Engine::FindObject("Banner")->GetBehaviour<Binding>()->entity;
    // One unusable step costs Banner its whole tween, although its first timeline is sound.
    EXPECT_FALSE(banner.HasComponent<Quarn::Tween::TweenComp>());
    EXPECT_THAT(game.Pipes(), testing::SizeIs(2));
    const int money = game.Money();
    EXPECT_TRUE(game.RunUntil([&] { return game.Money() > money; }));

    game.TogglePause();
    // The taps begin with LRRLRL, and the refused sequence must not open the window even during a
    // pause.
    for (const char side : std::string_view("LRRLRLRRLRL")) game.Tap({side == 'R' ? 520 : 20, 700});
    EXPECT_FALSE(DeveloperWindow::DevWindow::InstanceExists());
}

TEST(LevelList, PastItsEndTheLaterLevelsAreReplayed) {
    Game game;
    game.WriteContent("resources/DefLevelList.json", R"({"levels": ["0", "1", "2", "3", "4"]})");
    std::set<std::string> scenes;
    // The list has five entries, so these numbers lie past its end. The later levels come from
    // "2", "3" and "4", while "0" and "1" are not used again. INT_MAX shows that the sum behind
    // this does not overflow.
    for (const int levelNo : {5, 6, 7, INT_MAX}) {
        CustomSceneManager::LoadLevelScene(levelNo);
        const auto loader = Engine::FindBehaviour<CustomSceneManager::SceneLoaderMono>();
        scenes.insert(loader->sceneName);
        // The loader is removed at once, so that the next search finds the loader of the next
        // level and not this one.
        Engine::DestroyImmediate(loader->GetSceneObject());
    }
    EXPECT_THAT(scenes, ElementsAre("2", "3", "4"));
    CustomSceneManager::UnlockNextLevel();
    // The level after INT_MAX cannot be counted, so the number stays where it is.
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), INT_MAX);

    for (const char* malformed : {"", "1,", "1,x"}) {
        CustomSceneManager::SetChangedLevelOrder(malformed);
        EXPECT_FALSE(CustomSceneManager::ParseLevelOrder()) << malformed;
    }
    // The order is a list of indices into the level list. The first slot stays empty because level
    // numbers start at 1, and 9, which the list does not have, leaves an empty slot so that the
    // levels after it keep their numbers.
    CustomSceneManager::SetChangedLevelOrder("3,9,0");
    const auto& levels = CustomSceneManager::LoadLevelList()->levels;
    EXPECT_THAT(std::vector<std::string>(levels.begin(), levels.end()),
                ElementsAre("", "3", "", "0"));
}

TEST(LevelEnd, AWinUnlocksAndALossRestartsAndBothAreReported) {
    Game game;
    TestBoard().OpenIn(game, 4);
    game.GetSystem<TheGame::LevelEndSystem>().SendEvent(TheGame::LevelFailedEvent{});
    game.Run(1.5s);
    EXPECT_EQ(game.State(), LevelStates::LevelFailed);
    // The loss of level 4 has unlocked nothing.
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 1);
    game.Tap(Game::CentreOf(Engine::FindBehaviour<UI::RestartButtonSerialized>()->GetTransform()));
    game.WaitForLevel();

    // A loss and a win arrive together and the win counts. The analytics below hold no second
    // failure.
    game.GetSystem<TheGame::LevelEndSystem>().SendEvent(TheGame::LevelFailedEvent{});
    game.GetSystem<TheGame::LevelEndSystem>().SendEvent(TheGame::LevelCompleteEvent{.delay = 1});
    game.Run(0.9s);
    EXPECT_TRUE(game.IsWon());
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 5);
    // The next level is unlocked at the win itself, while the popup with its button waits for the
    // delay of 1 second, of which 0.9 have passed.
    EXPECT_FALSE(Engine::FindBehaviour<UI::ContinueButtonSerialized>());
    game.Continue();

    // The second start of level 4 comes from the restart button, and the start of level 5 from
    // Continue.
    EXPECT_EQ(Analytics(game), R"({"event":"level_started","level":4}
{"event":"level_failed","level":4}
{"event":"level_started","level":4}
{"event":"level_completed","level":4}
{"event":"level_started","level":5}
)");
}

TEST(LevelEnd, OnlyAPressBegunOnContinueClicksIt) {
    Game game;
    TestBoard().OpenIn(game, 4);
    game.GetSystem<TheGame::LevelEndSystem>().SendEvent(TheGame::LevelCompleteEvent{.delay = 1});
    // The press begins on the board before the popup is there and is held while it appears.
    // Gliding onto the button and letting go must not count as a click, while the full tap further
    // down does.
    game.Press(game.OnScreen({3, -3}));
    game.Run(2s);
    const auto button = Engine::FindBehaviour<UI::ContinueButtonSerialized>();
    ASSERT_TRUE(button);
    game.Glide(Game::CentreOf(button->GetTransform()));
    game.Release();
    game.Run(1s);
    EXPECT_TRUE(game.IsWon()) << "the popup was skipped";
    EXPECT_EQ(game.LevelNo(), 4);

    game.Tap(Game::CentreOf(button->GetTransform()));
    game.WaitForLevel();
    EXPECT_EQ(game.LevelNo(), 5);
}

TEST(LevelEnd, AWinAfterAnotherLevelWasAskedForCountsForNothing) {
    Game game;
    TestBoard().OpenIn(game);
    // The other level has been asked for but has not arrived, so the win reaches the old level
    // while it is on its way out. It must not raise the last unlocked level.
    CustomSceneManager::LoadLevelScene(9);
    game.GetSystem<TheGame::LevelEndSystem>().SendEvent(TheGame::LevelCompleteEvent{});
    game.WaitForLevel();
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 1);
}

TEST(LevelEnd, AWinWhileThePausePanelUnfoldsStands) {
    Game game;
    TestBoard().OpenIn(game);
    // The tap starts the pause and the win follows before the panel has finished unfolding. Half a
    // second later the level must be won and not paused.
    game.Tap(Game::PauseButton());
    game.GetSystem<TheGame::LevelEndSystem>().SendEvent(TheGame::LevelCompleteEvent{});
    game.Run(0.5s);
    EXPECT_TRUE(game.IsWon());
}

TEST(Services, TheLoggingHandlersReportEachCallAndGrantTheReward) {
    const Engine::LogCapture log;
    TheGame::Scripts::Services::AnalyticsEditorHandler analytics;
    analytics.SendLevelStarted(3);
    analytics.SendLevelFailed(3);
    Ads::EditorAd::AdEditorLogHandler ads;
    // The logging handler accepts an empty callback.
    ads.ShowInter(nullptr);
    // The reward is granted during the call, so "earned" comes right after the handler's own line.
    ads.ShowRewarded([](bool earned) { Engine::Log::Info(earned ? "earned" : "declined"); });
    EXPECT_THAT(log.Texts(Engine::LogLevel::Info),
                ElementsAre("AnalyticsEditor: Level Started 3", "AnalyticsEditor: Level Failed 3",
                            "AdEditor - ShowInter", "AdEditor - ShowRewarded", "earned"));
}

TEST(Services, APurchaseIsReportedAsANegativeAmount) {
    Game game;
    NimbrelHelper::NimbrelWrapper::SendTransaction("coins", "a \"hat\"", 30, 70, 2);
    // The amount of 30 is written as -30, and the quotation marks in the source are escaped so
    // that the line stays valid JSON.
    EXPECT_THAT(Analytics(game),
                HasSubstr(R"("amount":-30,"finalAmount":70,"source":"a \"hat\"")"));
}

TEST(Services, TheStandInRewardIsEarnedOnlyByItsSecondButton) {
    Game game;
    // No board is opened here, so the test supplies the event system that brings the taps to the
    // buttons.
    game.Spawn(R"({"EventSystem": {}})");
    Ads::EditorAd::EditorAdHandler ads;
    ads.Load();
    ads.ShowBanner();
    const auto click = [&](int index) {
        // The step lets the popup settle before its button is looked up. Once clicked, no button
        // may be left, so the next index counts within the next popup alone. The banner adds no
        // button.
        game.Step();
        game.Tap(
            Game::CentreOf(Engine::FindBehaviours<Engine::Button>().at(index)->GetTransform()));
        EXPECT_FALSE(Engine::FindBehaviour<Engine::Button>());
    };

    std::vector<bool> rewards;
    for (const int button : {0, 1}) {
        ads.ShowRewarded([&](bool earned) { rewards.push_back(earned); });
        click(button);
    }
    // The first button closes the ad without the reward and the second one earns it.
    EXPECT_THAT(rewards, ElementsAre(false, true));

    bool closed = false;
    ads.ShowInter([&] { closed = true; });
    click(0);
    EXPECT_TRUE(closed);
}

TEST(Services, RemovingAdsLeavesOnlyTheRewardedOnes) {
    Game game;
    Ads::AdService::RemoveAds();
    // The removal must hold in the next run too. There the interstitial's callback must not be
    // called, while the rewarded ad still pays out.
    game.Restart();
    bool rewarded = false;
    Ads::AdService::ShowInter([] { ADD_FAILURE(); });
    Ads::AdService::ShowRewarded([&](bool earned) { rewarded = earned; });
    EXPECT_TRUE(rewarded);
}

TEST(Services, HapticsNeedSupportAndTheSettingAndNeverPlayOnAndroid) {
    using Engine::Platform;
    // Each row gives the platform, its support, the player's setting and the expected number of
    // impacts. On iOS either missing condition alone is enough to stop the haptics, and on Android
    // they stay silent with both fulfilled.
    const std::tuple<Platform, bool, bool, int> cases[] = {{Platform::IOS, true, true, 1},
                                                           {Platform::IOS, true, false, 0},
                                                           {Platform::IOS, false, true, 0},
                                                           {Platform::Android, true, true, 0}};
    for (const auto& [platform, supported, wanted, impacts] : cases) {
        Game game({.platform = platform, .supportsHaptics = supported});
        PlayerData::SetVibrationOn(wanted);
        VibrationManager::Instance()->PlayStamp();
        EXPECT_EQ(game.Host().PlayedHaptics().size(), impacts);
    }
}

}  // namespace
}  // namespace QuarnGame
