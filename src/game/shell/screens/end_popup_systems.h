#pragma once

#include "game/common/level/level_state.h"
#include "game/common/vocabulary.h"
#include "scene/ui/button_comp.h"

namespace QuarnGame::UI {

struct ContinueButtonTag : ITag {};
struct RestartButtonTag : ITag {};

class ContinueButtonSerialized final : public SerializedTag<ContinueButtonTag> {};
class RestartButtonSerialized final : public SerializedTag<RestartButtonTag> {};

/// The buttons with that tag that were clicked in this frame.
template <class ButtonTag>
Filter<> ClickedButtons() {
    return Filter<>()
        .Tag<ButtonTag>()
        .template Tag<Quarn::QuarnEcsIntegration::UI::ButtonClickedTag>();
}

namespace LevelCompleteUI {

/// The continue button: banks the level's currency, saves, and loads the next level.
class LevelCompleteUISystem final : public System {
public:
    void Update() override;

private:
    Filter<> continueButtonFilter = ClickedButtons<ContinueButtonTag>();
    std::shared_ptr<LevelState> levelState;

    ENGINE_DESCRIBE(LevelCompleteUISystem, (System), continueButtonFilter, levelState)
};

}  // namespace LevelCompleteUI

namespace LevelFailedUI {

/// The restart button: banks the level's currency and loads the level again.
class LevelFailedUISystem final : public System {
public:
    void Update() override;

private:
    Filter<> restartButtonFilter = ClickedButtons<RestartButtonTag>();
    std::shared_ptr<LevelState> levelState;

    ENGINE_DESCRIBE(LevelFailedUISystem, (System), restartButtonFilter, levelState)
};

}  // namespace LevelFailedUI
}  // namespace QuarnGame::UI
