#pragma once

#include "game/shell/screens/pause_button_comp.h"
#include "scene/ui/text_comp.h"

namespace QuarnGame::UI {

/// A text that shows the level's number.
struct LevelNoTextTag : ITag {};

class LevelNoSerialized final : public SerializedTag<LevelNoTextTag> {};

/// The screen during play: the level's number, and the way into the pause.
class InGameUISystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    using TextComp = Quarn::QuarnEcsIntegration::UI::TextComp;

    Filter<PauseButtonComp> pauseClickedFilter = ClickedPauseButtons();
    Filter<PauseButtonComp> pauseButtonFilter;
    Filter<TextComp> levelNoTextFilter = Filter<TextComp>().Tag<LevelNoTextTag>();

    ENGINE_DESCRIBE(InGameUISystem, (System), pauseClickedFilter, pauseButtonFilter,
                    levelNoTextFilter)
};

}  // namespace QuarnGame::UI
