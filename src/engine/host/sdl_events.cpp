/*
 * Translates one SDL event at a time into at most two engine events, appended to the caller's
 * vector. Mouse and finger places both become fractions of the window first and share one
 * conversion into picture pixels. The roles of the fingers are remembered from call to call, so
 * events have to arrive in SDL's order.
 */
#include "engine/host/sdl_events.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace Engine {
namespace {

/// `fraction` runs from (0, 0) at the window's top left to (1, 1).
PointerMoved MovedTo(const Vector2& fraction, const WindowGeometry& geometry) {
    // SDL counts y downwards, the engine upwards. In a 1000x800 framebuffer with a 450x800 picture
    // at x = 275, the fraction (0.5, 0.25) is pixel (500, 600) and ends as (225, 600). Nothing is
    // clamped: a place over the letterbox comes out negative or beyond the picture's size.
    const Vector2 pixel = Vector2(fraction.x, 1 - fraction.y) * geometry.framebuffer;
    return {pixel - Vector2(geometry.picture.x, geometry.picture.y)};
}

void TranslateMouseButton(const SDL_MouseButtonEvent& event, const WindowGeometry& geometry,
                          std::vector<HostEvent>& events) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const auto button =
        event.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary;
    // The move goes first, because the input queue judges a press by where the pointer already is.
    events.emplace_back(MovedTo(Vector2(event.x, event.y) / geometry.window, geometry));
    events.emplace_back(ButtonChanged{button, event.type == SDL_MOUSEBUTTONDOWN});
}

std::optional<Key> KeyOf(SDL_Scancode code) {
    // SDL's row runs from 1 to 9 and then 0, so 0 needs its own case below. SDL_SCANCODE_3 is 2
    // past SDL_SCANCODE_1 and gives Digit3, which relies on Key listing its digits in order.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    }
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

}  // namespace

void SdlEventTranslator::Translate(const SDL_Event& event, const WindowGeometry& geometry,
                                   std::vector<HostEvent>& events) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            events.emplace_back(
                MovedTo(Vector2(event.motion.x, event.motion.y) / geometry.window, geometry));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TranslateMouseButton(event.button, geometry, events); break;
        case SDL_MOUSEWHEEL: events.emplace_back(Scrolled{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TranslateTouch(event, geometry, events); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.scancode)) {
                // Repeats of a held key pass through as further presses; the input queue needs
                // them for backspace.
                events.emplace_back(KeyChanged{*key, event.type == SDL_KEYDOWN});
            }
            break;
        case SDL_TEXTINPUT: events.emplace_back(TextTyped{event.text.text}); break;
        case SDL_WINDOWEVENT: TranslateWindow(event, events); break;
        case SDL_APP_WILLENTERBACKGROUND: events.emplace_back(HostNotice::Paused); break;
        case SDL_APP_DIDENTERFOREGROUND: events.emplace_back(HostNotice::Resumed); break;
        case SDL_APP_TERMINATING:
        case SDL_QUIT: events.emplace_back(HostNotice::Quit); break;
        default: break;
    }
}

void SdlEventTranslator::TranslateTouch(const SDL_Event& event, const WindowGeometry& geometry,
                                        std::vector<HostEvent>& events) {
    const FingerId finger = event.tfinger.fingerId;
    const bool down = event.type == SDL_FINGERDOWN;
    if (down && !firstFinger) {
        firstFinger = finger;
    } else if (down && !secondFinger && Input::MultiTouchEnabled()) {
        secondFinger = finger;
    }

    const bool isFirst = finger == firstFinger;
    // An empty slot equals no finger, so one without a slot, such as a third, stops here for its
    // motion and release too.
    if (!isFirst && finger != secondFinger) return;
    if (isFirst) events.emplace_back(MovedTo({event.tfinger.x, event.tfinger.y}, geometry));
    if (event.type == SDL_FINGERMOTION) return;

    events.emplace_back(
        ButtonChanged{isFirst ? PointerButton::Primary : PointerButton::Secondary, down});
    // The other finger keeps its role: if the first lifts while the second stays, the next to land
    // becomes the first.
    if (!down) (isFirst ? firstFinger : secondFinger).reset();
}

void SdlEventTranslator::TranslateWindow(const SDL_Event& event, std::vector<HostEvent>& events) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A finger lifted while the focus is elsewhere may go unreported, and its slot would
            // then shut out later touches. No release is sent here.
            firstFinger = secondFinger = std::nullopt;
            events.emplace_back(HostNotice::FocusLost);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: events.emplace_back(HostNotice::FocusGained); break;
        case SDL_WINDOWEVENT_MINIMIZED: events.emplace_back(HostNotice::Paused); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: events.emplace_back(HostNotice::Resumed); break;
        default: break;
    }
}

}  // namespace Engine
