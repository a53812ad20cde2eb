#pragma once

#include <string>

#include "engine/input/input_event.h"

/// What the user is doing in this frame. The answers stay the same from one frame's start to the
/// next. The mouse and the first finger are the one pointer.
namespace Engine::Input {

/// Pixels from the bottom left of the picture; outside it while the pointer is over the letterbox,
/// but at its edge while a button is held.
Vector2 PointerPosition();

/// True from the frame of the press up to, but not in, the frame of the release. A press over the
/// letterbox is none.
bool IsHeld(PointerButton button = PointerButton::Primary);
bool WasPressed(PointerButton button = PointerButton::Primary);
bool WasReleased(PointerButton button = PointerButton::Primary);

bool IsHeld(Key key);
bool WasPressed(Key key);

/// Notches the wheel turned, positive away from the user.
float Scroll();

/// The UTF-8 typed in this frame. Each backspace, repeats included, is a '\b' in its place.
const std::string& TypedText();

/// With multi-touch, a second finger is the secondary button; without, it is ignored.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

}  // namespace Engine::Input
