/*
 * Checks two things that a level shows when it opens: the colours of the settings icons, taken
 * from saved player data, and the level number. Both are read from the components of the level's
 * entities.
 */
#include <gmock/gmock.h>

#include "driver/test_board.h"
#include "game/common/player_data.h"
#include "game/shell/screens/in_game_ui_system.h"
#include "game/shell/screens/pause_ui_system.h"
#include "scene/ui/text_comp.h"

namespace QuarnGame::UI {
namespace {

using Type = SettingsToggleComp::SettingsType;
using Testing::Game, Testing::TestBoard;

TEST(Settings, TheIconsShowTheSavedChoicesWhenALevelStarts) {
    // One setting switched off at a time, so that no two can be mistaken for each other.
    for (const Type off : {Type::Vibration, Type::Sound, Type::Music}) {
        Game game;
        PlayerData::SetVibrationOn(off != Type::Vibration);
        PlayerData::SetSoundOn(off != Type::Sound);
        PlayerData::SetMusicOn(off != Type::Music);
        PlayerData::Save();
        // The choices are saved before the relaunch, so the icons are built from stored data and
        // not changed by the setters.
        game.Relaunch();

        const auto toggles = game.All<SettingsToggleComp>();
        ASSERT_EQ(toggles.size(), 3U);
        for (const Entity toggle : toggles) {
            const auto& comp = toggle.GetComponent<SettingsToggleComp>();
            // With equal colours the next check would pass whatever the icon showed.
            ASSERT_NE(comp.enabledColor, comp.disabledColor);
            EXPECT_EQ(comp.icon->GetColor(),
                      comp.type == off ? comp.disabledColor : comp.enabledColor)
                << static_cast<int>(off) << " " << static_cast<int>(comp.type);
        }
    }
}

TEST(LevelNumber, AReplayedLevelShowsTheNumberItWasOpenedAs) {
    Game game;
    TestBoard().OpenIn(game, 26);
    std::vector<std::string> shown;
    for (const Entity text : game.All<Quarn::QuarnEcsIntegration::UI::TextComp>()) {
        // The tag picks out the level number among the texts. A tagged entity without a widget
        // yields "no widget", which fails the comparison with a readable message.
        if (text.HasTag<LevelNoTextTag>())
            shown.push_back(
                text.GetComponent<Quarn::QuarnEcsIntegration::UI::TextComp>().text().value_or(
                    "no widget"));
    }
    EXPECT_THAT(shown, testing::ElementsAre("26"));
}

}  // namespace
}  // namespace QuarnGame::UI
