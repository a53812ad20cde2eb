#pragma once

#include "engine/ui/image.h"
#include "game/shell/screens/pause_button_comp.h"

namespace QuarnGame::UI {

/// A switch on the pause panel, whose icon shows its setting by colour.
struct SettingsToggleComp : IComponent {
    enum class SettingsType { Vibration, Sound, Music };
    ENGINE_DESCRIBE_NESTED_ENUM(SettingsType, Vibration, Sound, Music)

    SettingsType type = SettingsType::Vibration;
    Ref<Engine::Image> icon;
    Color enabledColor;
    Color disabledColor;

    bool operator==(const SettingsToggleComp&) const = default;
    ENGINE_DESCRIBE(SettingsToggleComp, (), type, icon, enabledColor, disabledColor)
};

class SettingToggleSerialized final : public SerializedComponent<SettingsToggleComp> {};

/// The paused screen: the settings, each saved as it is flipped, and the way back into the game.
class PauseUISystem final : public System {
public:
    void PreAwake() override;
    void Update() override;

private:
    Filter<PauseButtonComp> pauseClickedFilter = ClickedPauseButtons();
    Filter<SettingsToggleComp> settingChangedFilter =
        Filter<SettingsToggleComp>().Tag<Quarn::QuarnEcsIntegration::UI::ButtonClickedTag>();

    ENGINE_DESCRIBE(PauseUISystem, (System), pauseClickedFilter, settingChangedFilter)
};

}  // namespace QuarnGame::UI
