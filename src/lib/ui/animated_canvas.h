#pragma once

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "lib/easing/easing.h"

namespace QuarnLib::UI {

/// Goes on a popup's root, beside its canvas. Animates the panel in when the popup starts, and out
/// again before destroying it. Time is the level's `DTime.deltaTime`.
class AnimatedCanvas : public Engine::Behaviour {
public:
    enum class AnimationType {
        SlideFromLeft,
        SlideFromRight,
        SlideFromBottom,
        SlideFromTop,
        Scale
    };
    ENGINE_DESCRIBE_NESTED_ENUM(AnimationType, SlideFromLeft, SlideFromRight, SlideFromBottom,
                                SlideFromTop, Scale)

    /// How many popups are enabled.
    static int ActivePopupNumber();
    static void SetActivePopupNumber(int number);

    /// Animates out, destroys the popup, then calls back. Later calls are ignored, callback and
    /// all.
    void Remove(std::function<void()> onComplete = {});
    void OnCloseButtonClicked() { Remove(); }

    Engine::Ref<Engine::Image> backgroundImageForFading;  ///< optional
    Engine::Color backgroundImageColor;                   ///< before and after the popup
    Engine::Color backgroundImageFadeColor;               ///< while it is shown

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    Engine::Routine PlayAnimation(AnimationType type, float duration, bool reverse);
    Engine::Routine FadeBackground(float duration, bool reverse);
    Engine::Routine CRemove(std::function<void()> onComplete);

    bool removed = false;
    std::vector<Engine::Ref<Engine::Button>> closeButtons;
    Engine::Ref<Engine::RectTransform> container;
    int sortingOrder = 1;
    float animationInDuration = 0.2F;
    float animationOutDuration = 0.2F;
    AnimationType animationType = AnimationType::Scale;
    Quarn::Tween::Easing::EaseEnum animationEaseEnum = Quarn::Tween::Easing::EaseEnum::SmoothStart2;
    Engine::Ref<Engine::Canvas> canvas;

    ENGINE_DESCRIBE(AnimatedCanvas, (Engine::Behaviour), closeButtons, container, sortingOrder,
                    animationInDuration, animationOutDuration, animationType, animationEaseEnum,
                    backgroundImageForFading, backgroundImageColor, backgroundImageFadeColor)
};

}  // namespace QuarnLib::UI
