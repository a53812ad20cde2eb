/*
 * Sends presses, drags, taps and typing to canvases built from JSON and checks which object
 * answers. Pointer puts up buttons that note their clicks in one shared list, so a test can read
 * from it who answered and in what order. On the test screen a canvas unit is half a pixel.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PressCounter : Behaviour, PointerDownHandler {
    void OnPointerDown(Vector2 /*screenPosition*/) override { ++presses; }

    int presses = 0;
};

class Pointer : public Testing::UiTest {
protected:
    /// A canvas with a button of 100 pixels in the middle, which notes its clicks under the name.
    Ref<Button> ShowButton(const std::string& name) {
        Show(R"("Button": {"rect": {"sizeDelta": 200}, "Image": {}, "Button": {}})");
        Get<Button>("Button")->AddClickListener([this, name] { clicks.push_back(name); });
        return Get<Button>("Button");
    }

    // The button reaches 50 pixels from the middle, so 60 to the right misses it by 10.
    const Vector2 outside = middle + Vector2(60, 0);
    std::vector<std::string> clicks;
};

TEST_F(Pointer, AButtonClicksOnlyWhenPressedAndReleasedInsideIt) {
    const Ref<Button> button = ShowButton("a");
    // Neither drag counts: the first is released outside the button, the second pressed outside
    // it.
    engine.Drag(middle, outside);
    engine.Drag(outside, middle);
    engine.Press(middle);
    EXPECT_TRUE(button->IsPressed());
    engine.MoveTo(outside);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_THAT(clicks, IsEmpty());

    engine.MoveTo(middle);
    engine.Release();
    engine.Step(2);
    EXPECT_THAT(clicks, ElementsAre("a"));
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(Pointer, TheTopmostCanvasTakesTheClick) {
    ShowButton("first");
    // Taken before the second button is shown, as root is then the newer canvas.
    const Ref<Canvas> first = root->GetBehaviour<Canvas>();
    ShowButton("second");
    engine.Tap(middle);
    first->SetSortingOrder(1);
    engine.Tap(middle);
    first->GetSceneObject()->SetActive(false);
    engine.Tap(middle);
    EXPECT_THAT(clicks, ElementsAre("second", "first", "second"));
}

TEST_F(Pointer, ADisabledButtonBlocksButAFoldedOneDoesNot) {
    ShowButton("below");
    const Ref<Button> above = ShowButton("above");
    // Each state is tried alone: first not interactable but enabled, then interactable but not
    // enabled. In both the picture still stops the tap.
    above->SetInteractable(false);
    engine.Tap(middle);
    above->SetInteractable(true);
    above->SetEnabled(false);
    engine.Tap(middle);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_TRUE(events->IsPointerOverUi());

    // A height scale of 0 leaves the picture no area to hit, and the tap goes through to the
    // canvas beneath.
    above->GetTransform()->SetLocalScale({1, 0, 1});
    engine.Tap(middle);
    EXPECT_THAT(clicks, ElementsAre("below"));
}

TEST_F(Pointer, OnlyMarkedGraphicsInsideTheirMasksAndThePictureAreTargets) {
    Show(R"("Wide": {"rect": {"sizeDelta": [2000, 100]}, "Image": {"pointerTarget": true}},
            "Window": {"rect": {"sizeDelta": 200}, "Image": {}, "Mask": {}, "children": {
                "Tall": {"rect": {"sizeDelta": [40, 900]}, "Image": {"pointerTarget": true}}}},
            "Veil": {"rect": {"anchorMin": 0, "anchorMax": 1}, "Image": {}})");
    // Window ends 50 pixels above the middle, so Tall, though 450 pixels high, is cut off at y
    // 600. Wide spans x -230 to 770, yet -5 and 545 lie off the 540-pixel screen. Veil covers them
    // all but carries no mark, so it takes no point.
    const std::pair<Vector2, std::string> cases[] = {
        {middle, "Tall"}, {{270, 600}, ""}, {{5, 480}, "Wide"}, {{-5, 480}, ""}, {{545, 480}, ""}};
    for (const auto& [point, name] : cases) {
        const Ref<Graphic> target = EventSystem::TargetAt(point);
        EXPECT_EQ(target ? target->GetSceneObject()->Name() : "", name)
            << point.x << ", " << point.y;
    }
}

TEST_F(Pointer, APressGoesUpToTheFirstObjectWithHandlers) {
    Show(R"("Shop": {"rect": {}, "children": {"Card": {"rect": {}, "Button": {}, "children": {
                "Picture": {"rect": {"sizeDelta": 200}, "Image": {}}}}}})");
    const auto onShop = At("Shop")->GetSceneObject()->AddBehaviour<PressCounter>();
    const auto onCard = At("Shop/Card")->GetSceneObject()->AddBehaviour<PressCounter>();
    // The press lands on Picture, which handles nothing, and stops at Card on its way up. Holding
    // it for three frames must not count again.
    engine.Press(middle);
    engine.Step(3);
    EXPECT_EQ(onCard->presses, 1);
    EXPECT_EQ(onShop->presses, 0);
}

TEST_F(Pointer, AListenerMayDestroyItsButton) {
    // ShowButton's own listener notes the click; this one removes the whole canvas while the click
    // is still being handled. The second tap then finds no button.
    ShowButton("a")->AddClickListener([&] { DestroyImmediate(root); });
    engine.Tap(middle);
    engine.Tap(middle);
    EXPECT_THAT(clicks, ElementsAre("a"));
}

TEST_F(Pointer, AnInputFieldTakesTypingOnlyWhileItHasTheFocus) {
    Show(
        R"("Field": {"rect": {"sizeDelta": 200}, "Image": {}, "InputField": {"label": "Field/Label"},
                      "children": {"Label": {"rect": {}, "UiText": {}}}})");
    const Ref<UiText> label = Get<UiText>("Field/Label");
    engine.Type("early");
    engine.Tap(middle);
    // The leading backspace meets an empty field and changes nothing. The key pressed next removes
    // a whole character, not a byte: 水 takes three bytes in UTF-8.
    engine.Type("\bдa水");
    engine.PressKey(Key::Backspace);
    EXPECT_EQ(label->Text(), "дa");
    EXPECT_TRUE(label->showCaret);
    EXPECT_TRUE(engine.Host().IsTextEntryActive());

    engine.Tap(outside);
    engine.Type("late");
    EXPECT_EQ(Get<InputField>("Field")->Text(), "дa");
    EXPECT_FALSE(label->showCaret);
    EXPECT_FALSE(engine.Host().IsTextEntryActive());
}

}  // namespace
}  // namespace Engine
