/*
 * Answers each question from the queue's current frame and changes nothing in it, so asking twice
 * within a frame gives the same answer.
 */
#include "engine/input/input.h"

#include "engine/core/run_local.h"
#include "engine/input/input_queue.h"

namespace Engine::Input {
namespace {

struct TouchSettings {
    bool multiTouch = true;
};

const InputFrame& Frame() {
    return RunLocal<InputQueue>().Frame();
}

}  // namespace

Vector2 PointerPosition() {
    return Frame().pointer;
}

bool IsHeld(PointerButton button) {
    return Frame().buttons.IsHeld(button);
}

bool WasPressed(PointerButton button) {
    return Frame().buttons.WasPressed(button);
}

bool WasReleased(PointerButton button) {
    return Frame().buttons.WasReleased(button);
}

bool IsHeld(Key key) {
    return Frame().keys.IsHeld(key);
}

bool WasPressed(Key key) {
    return Frame().keys.WasPressed(key);
}

float Scroll() {
    return Frame().scroll;
}

// The reference points into the frame, whose text is cleared when the next one starts; copy it to
// keep it.
const std::string& TypedText() {
    return Frame().text;
}

bool MultiTouchEnabled() {
    return RunLocal<TouchSettings>().multiTouch;
}

// Consulted when a finger lands, so a second finger already down keeps its button after a switch
// to false.
void SetMultiTouchEnabled(bool enabled) {
    RunLocal<TouchSettings>().multiTouch = enabled;
}

}  // namespace Engine::Input
