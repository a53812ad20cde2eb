/*
 * Feeds SDL events through the translator into a running headless engine and checks what input,
 * buttons and the frame loop make of them. Send is the path that the helpers take: it translates
 * one event, posts the results and runs one frame. One translator serves the whole test, so
 * anything it keeps carries over from one Send to the next.
 */
#include "engine/host/sdl_events.h"

#include <SDL2/SDL_events.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

/// A wide window on a display with two pixels to the unit.
class SdlEvents : public Testing::UiTest {
protected:
    void Send(const SDL_Event& event) {
        std::vector<HostEvent> events;
        // 500 x 480 units are 1000 x 960 pixels; the picture is 540 pixels wide and starts at
        // pixel 230.
        translator.Translate(event, {{500, 480}, {1000, 960}, Picture::Letterboxed(1000, 960)},
                             events);
        for (const HostEvent& translated : events) engine.Host().Post(translated);
        engine.Step();
    }

    void Touch(Uint32 type, SDL_FingerID finger, float y) {
        Send({.tfinger = {.type = type, .fingerId = finger, .x = 0.5F, .y = y}});
    }

    void Click(int x, int y) {
        // Press and release go through Send separately, so they fall in different frames.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
        }
    }

    SdlEventTranslator translator;
};

TEST_F(SdlEvents, AClickLandsInThePictureCountedFromItsBottomLeft) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 125, .y = 120}});
    EXPECT_TRUE(Input::WasPressed());
    // (125, 120) is pixel (250, 240): 250 - 230 = 20 across and 960 - 240 = 720 up.
    EXPECT_EQ(Input::PointerPosition(), Vector2(20, 720));
}

TEST_F(SdlEvents, AButtonThatReachesUnderTheLetterboxIsClickedOnlyInThePicture) {
    Show(R"("Wide": {"rect": {"sizeDelta": [4000, 200]}, "Image": {}, "Button": {}})");
    int clicks = 0;
    Get<Button>("Wide")->AddClickListener([&] { ++clicks; });
    // The picture spans 115 to 385 units, so each pair lies two units either side of an edge.
    const std::pair<int, int> clicksAtX[] = {{113, 0}, {117, 1}, {383, 1}, {387, 0}};
    for (const auto& [x, expected] : clicksAtX) {
        Click(x, 240);
        EXPECT_EQ(std::exchange(clicks, 0), expected) << x;
    }
}

TEST_F(SdlEvents, MinimisingStopsTheFramesAndClosingQuits) {
    const auto framesAfter = [&](SDL_WindowEventID change) {
        Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
        // Taken after Send has run its own frame, so only the next one is counted.
        const auto before = Time::FrameCount();
        engine.Step();
        return Time::FrameCount() - before;
    };
    EXPECT_EQ(framesAfter(SDL_WINDOWEVENT_FOCUS_LOST), 1);
    EXPECT_EQ(framesAfter(SDL_WINDOWEVENT_MINIMIZED), 0);
    EXPECT_EQ(framesAfter(SDL_WINDOWEVENT_RESTORED), 1);
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(engine.App().HasQuit());
}

TEST_F(SdlEvents, OnlyTheFirstFingerIsThePointer) {
    for (const bool multiTouch : {false, true}) {
        Input::SetMultiTouchEnabled(multiTouch);
        Touch(SDL_FINGERDOWN, 7, 0.5F);
        Touch(SDL_FINGERDOWN, 8, 0.25F);
        EXPECT_EQ(Input::IsHeld(PointerButton::Secondary), multiTouch);
        Touch(SDL_FINGERUP, 8, 0.25F);
        EXPECT_TRUE(Input::IsHeld());
        // Still the first finger's place, 0.5 * 1000 - 230 = 270, after the second has come and
        // gone.
        EXPECT_EQ(Input::PointerPosition(), Vector2(270, 480));
        Touch(SDL_FINGERUP, 7, 0.5F);
        EXPECT_TRUE(Input::WasReleased());
    }
}

TEST_F(SdlEvents, TheDigitRowKeepsItsOrder) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_5}}});
    EXPECT_TRUE(Input::WasPressed(Key::Digit5));
    // SDL numbers the digit row 1 to 9 and then 0, so 0 does not come just before 1.
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_0}}});
    EXPECT_TRUE(Input::WasPressed(Key::Digit0));
}

}  // namespace
}  // namespace Engine
