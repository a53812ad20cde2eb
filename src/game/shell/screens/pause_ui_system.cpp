/*
 * Leads from the pause back into the game, and flips a setting when its toggle is clicked. The on
 * or off value lives in PlayerData and not in the toggle, whose icon is coloured from it on
 * assignment and after each flip.
 */
#include "game/shell/screens/pause_ui_system.h"

#include "game/common/level/level_states.h"
#include "game/common/player_data.h"

namespace QuarnGame::UI {
namespace {

struct Setting {
    bool (*isOn)();
    void (*set)(bool on);
};

Setting SettingOf(const SettingsToggleComp& toggle) {
    using enum SettingsToggleComp::SettingsType;
    switch (toggle.type) {
        case Vibration: return {PlayerData::VibrationOn, PlayerData::SetVibrationOn};
        case Sound: return {PlayerData::SoundOn, PlayerData::SetSoundOn};
        case Music: return {PlayerData::MusicOn, PlayerData::SetMusicOn};
    }
    // Reached only when the type holds a value that none of the cases names.
    throw std::out_of_range("a settings toggle has no setting of its type");
}

void ShowState(const SettingsToggleComp& toggle) {
    toggle.icon->SetColor(SettingOf(toggle).isOn() ? toggle.enabledColor : toggle.disabledColor);
}

}  // namespace

void PauseUISystem::PreAwake() {
    world->SetCustomAssign<SettingsToggleComp>(
        [](SettingsToggleComp& stored, const SettingsToggleComp& value) {
            stored = value;
            // Colouring on assignment lets the icon match the saved setting before the first
            // click.
            ShowState(stored);
        });
}

void PauseUISystem::Update() {
    pauseClickedFilter.ForEach(
        [this](PauseButtonComp& button) { button.SwitchTo(LevelStates::Game, *this); });
    settingChangedFilter.ForEach([](SettingsToggleComp& toggle) {
        const Setting setting = SettingOf(toggle);
        setting.set(!setting.isOn());
        ShowState(toggle);
        PlayerData::Save();
    });
}

}  // namespace QuarnGame::UI
