#pragma once

#include "engine/ui/rect_transform.h"
#include "game/common/vocabulary.h"
#include "scene/tween/tween_comp.h"
#include "scene/ui/button_comp.h"

namespace QuarnGame::UI {

/// The button that unfolds and folds the pause panel.
struct PauseButtonComp : IComponent {
    static inline const Vector3 foldedScale{1, 0, 1};

    Ref<Engine::RectTransform> pauseMenuContainer;

    /// Moves the panel to suit `state`, which is `Paused` or `Game`, and requests that state when
    /// it is there. While the panel is moving, nothing happens.
    void SwitchTo(int state, const System& system) const;

    bool operator==(const PauseButtonComp&) const = default;
    ENGINE_DESCRIBE(PauseButtonComp, (), pauseMenuContainer)
};

class PauseButtonSerialized final : public SerializedComponent<PauseButtonComp> {};

inline Filter<PauseButtonComp> ClickedPauseButtons() {
    return Filter<PauseButtonComp>()
        .Tag<Quarn::QuarnEcsIntegration::UI::ButtonClickedTag>()
        .Exclude<Quarn::Tween::TweenComp>();
}

}  // namespace QuarnGame::UI
