#include "engine/host/sdl_events.h"

#include <SDL2/SDL_events.h>

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

/// A wide window on a display with two pixels to the unit.
class SdlEvents : public Testing::EngineTest {
protected:
    void Send(const SDL_Event& event) {
        std::vector<HostEvent> events;
        translator.Translate(event, {{500, 480}, {1000, 960}, Picture::Letterboxed(1000, 960)},
                             events);
        for (const HostEvent& translated : events) engine.Host().Post(translated);
        engine.Step();
    }

    void Touch(Uint32 type, SDL_FingerID finger, float y) {
        Send({.tfinger = {.type = type, .fingerId = finger, .x = 0.5F, .y = y}});
    }

    SdlEventTranslator translator;
};

TEST_F(SdlEvents, AClickLandsInThePictureCountedFromItsBottomLeft) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 125, .y = 120}});
    EXPECT_TRUE(Input::WasPressed());
    EXPECT_EQ(Input::PointerPosition(), Vector2(20, 720));
}

TEST_F(SdlEvents, OnlyTheFirstFingerIsThePointer) {
    for (const bool multiTouch : {false, true}) {
        Input::SetMultiTouchEnabled(multiTouch);
        Touch(SDL_FINGERDOWN, 7, 0.5F);
        Touch(SDL_FINGERDOWN, 8, 0.25F);
        EXPECT_EQ(Input::IsHeld(PointerButton::Secondary), multiTouch);
        Touch(SDL_FINGERUP, 8, 0.25F);
        EXPECT_TRUE(Input::IsHeld());
        EXPECT_EQ(Input::PointerPosition(), Vector2(270, 480));
        Touch(SDL_FINGERUP, 7, 0.5F);
        EXPECT_TRUE(Input::WasReleased());
    }
}

TEST_F(SdlEvents, TheDigitRowKeepsItsOrder) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_5}}});
    EXPECT_TRUE(Input::WasPressed(Key::Digit5));
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_0}}});
    EXPECT_TRUE(Input::WasPressed(Key::Digit0));
}

}  // namespace
}  // namespace Engine
