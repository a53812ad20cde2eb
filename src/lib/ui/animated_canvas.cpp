/*
 * Runs a popup's life as routines. `Start` plays the panel's entrance, and `Remove` plays the same
 * animation reversed before the object is destroyed. `PlayAnimation` moves or scales the panel
 * while `FadeBackground` recolours the backdrop beside it, both stepped by `OverTime`. Enabling
 * and disabling keep a shared count of active popups.
 */
#include "lib/ui/animated_canvas.h"

#include <optional>
#include <utility>

#include "ecs/dtime.h"
#include "engine/core/run_local.h"
#include "lib/easing/interpolations.h"
#include "lib/time/timer.h"

namespace QuarnLib::UI {
namespace {

using Engine::Routine;
using Engine::Vector2;
using Engine::Vector3;
using Quarn::Tween::Interpolations::Interpolate;
using AnimationType = AnimatedCanvas::AnimationType;

struct ActivePopups {
    int number = 0;
};

/// Calls `show(normalizedTime)` once a frame, up to and with 1; never for a duration of zero.
template <class Show>
Routine OverTime(float duration, Show show) {
    Utils::Timer timer(duration);
    // `Update` reports completion one call late, which lets the end value be shown. With a
    // duration of 0.2 and steps of 0.1, `show` gets 0.5, then 1, and the third call ends the loop.
    while (!timer.Update(Quarn::Ecs::DTime::deltaTime)) {
        show(timer.NormalizedTime());
        co_yield Engine::NextFrame{};
    }
}

/// The start and the end of an animation.
template <class T>
std::pair<T, T> Ends(T hidden, T shown, bool reverse) {
    return reverse ? std::pair(shown, hidden) : std::pair(hidden, shown);
}

/// Where a sliding panel is hidden; none for a type that does not slide.
std::optional<Vector2> OffCanvas(AnimationType type, Vector2 shown, Vector2 canvasSize) {
    // The hidden place is one full canvas size from the anchor on the sliding axis, whatever the
    // shown offset there; the other axis keeps its shown coordinate.
    switch (type) {
        case AnimationType::SlideFromLeft: return Vector2(-canvasSize.x, shown.y);
        case AnimationType::SlideFromRight: return Vector2(canvasSize.x, shown.y);
        case AnimationType::SlideFromBottom: return Vector2(shown.x, -canvasSize.y);
        case AnimationType::SlideFromTop: return Vector2(shown.x, canvasSize.y);
        default: return std::nullopt;
    }
}

}  // namespace

int AnimatedCanvas::ActivePopupNumber() {
    return Engine::RunLocal<ActivePopups>().number;
}

void AnimatedCanvas::SetActivePopupNumber(int number) {
    Engine::RunLocal<ActivePopups>().number = number;
}

void AnimatedCanvas::Remove(std::function<void()> onComplete) {
    // Sets the flag and tests its old value in one step, so a second request cannot start another
    // exit animation.
    if (std::exchange(removed, true)) return;
    for (const auto button : closeButtons) button->SetEnabled(false);
    StartRoutine(CRemove([popup = GetSceneObject(), onComplete = std::move(onComplete)] {
        // The popup is already gone when `onComplete` runs, so the callback must not rely on it.
        Engine::DestroyImmediate(popup);
        if (onComplete) onComplete();
    }));
}

void AnimatedCanvas::Awake() {
    for (const auto button : closeButtons) {
        button->AddClickListener([popup = Engine::Ref(this)] {
            // The reference is tested at click time, as a button may outlive this behaviour.
            if (popup) popup->OnCloseButtonClicked();
        });
    }
    canvas = GetSceneObject()->GetBehaviour<Engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
}

void AnimatedCanvas::OnEnable() {
    SetActivePopupNumber(ActivePopupNumber() + 1);
}

void AnimatedCanvas::Start() {
    StartRoutine(PlayAnimation(animationType, animationInDuration, false));
}

void AnimatedCanvas::OnDisable() {
    SetActivePopupNumber(ActivePopupNumber() - 1);
}

Routine AnimatedCanvas::PlayAnimation(AnimationType type, float duration, bool reverse) {
    const auto curve = Quarn::Tween::Easing::GetEasingFunction(animationEaseEnum);
    // Started as a routine of its own, so the fade runs alongside the panel's animation instead of
    // delaying it.
    if (backgroundImageForFading) StartRoutine(FadeBackground(duration, reverse));

    // Wherever the panel stands now counts as its shown place, so a sliding panel has to be
    // authored there.
    const Vector2 position = container->AnchoredPosition();
    const Vector2 canvasSize = canvas->GetRectTransform()->LocalRect().Size();
    if (type == AnimationType::Scale) {
        const auto ends = Ends(Vector3(0), Vector3(1), reverse);
        co_yield OverTime(duration, [&](float time) {
            container->SetLocalScale(Interpolate(ends.first, ends.second, time, curve));
        });
    } else if (const auto hidden = OffCanvas(type, position, canvasSize)) {
        const auto ends = Ends(*hidden, position, reverse);
        // Placed at the starting end before the first step, as `OverTime` first shows a time
        // already past 0.
        container->SetAnchoredPosition(ends.first);
        co_yield OverTime(duration, [&](float time) {
            container->SetAnchoredPosition(Interpolate(ends.first, ends.second, time, curve));
        });
    }
}

Routine AnimatedCanvas::FadeBackground(float duration, bool reverse) {
    const auto ends = Ends(backgroundImageColor, backgroundImageFadeColor, reverse);
    // `ends` is captured by value because this function is no coroutine: it returns at once, and
    // its locals are gone while the routine still runs.
    return OverTime(duration, [this, ends](float time) {
        backgroundImageForFading->SetColor(Engine::Lerp(ends.first, ends.second, time));
    });
}

Routine AnimatedCanvas::CRemove(std::function<void()> onComplete) {
    // Waits for the whole exit animation, so destruction comes only after its last frame.
    co_yield PlayAnimation(animationType, animationOutDuration, true);
    onComplete();
}

}  // namespace QuarnLib::UI
