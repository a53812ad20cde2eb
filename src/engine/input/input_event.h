#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/math/vector.h"

namespace Engine {

enum class PointerButton : std::uint8_t { Primary, Secondary, Count };

/// The keys the engine reports. The digits are those of the main row, whatever the layout.
enum class Key : std::uint8_t {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A,
    D,
    Backspace,
    Count
};

struct PointerMoved {
    Vector2 position;  ///< pixels from the bottom left of the picture
};

struct ButtonChanged {
    PointerButton button;
    bool down;
};

struct KeyChanged {
    Key key;
    bool down;
};

struct Scrolled {
    float notches;  ///< positive away from the user
};

struct TextTyped {
    std::string text;  ///< UTF-8
};

/// One thing the user did, as a host reports it.
using InputEvent = std::variant<PointerMoved, ButtonChanged, KeyChanged, Scrolled, TextTyped>;

}  // namespace Engine
