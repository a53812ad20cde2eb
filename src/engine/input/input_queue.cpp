#include "engine/input/input_queue.h"

#include <utility>

#include "engine/math/scalar.h"

namespace Engine {

void InputQueue::Push(InputEvent event) {
    pending.push_back(std::move(event));
}

void InputQueue::ReleaseAll() {
    for (int button = 0; button < static_cast<int>(PointerButton::Count); ++button) {
        Push(ButtonChanged{static_cast<PointerButton>(button), false});
    }
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
        Push(KeyChanged{static_cast<Key>(key), false});
    }
}

void InputQueue::NextFrame(const Vector2& picture) {
    pictureSize = picture;
    frame.pointerMoved = false;
    frame.buttons.ForgetChanges();
    frame.keys.ForgetChanges();
    frame.scroll = 0;
    frame.text.clear();

    const auto take = [this](const auto& event) { return Take(event); };
    auto next = pending.begin();
    while (next != pending.end() && std::visit(take, *next)) ++next;
    pending.erase(pending.begin(), next);
}

bool InputQueue::Take(const PointerMoved& event) {
    // Held at the edge, a drag still reaches the edge's effects and keeps what it carries in view.
    const Vector2 position = frame.buttons.AnyHeld()
                                 ? Vector2(Clamp(event.position.x, 0.0F, pictureSize.x),
                                           Clamp(event.position.y, 0.0F, pictureSize.y))
                                 : event.position;
    if (position == frame.pointer) return true;
    if (frame.buttons.AnyChanged()) return false;
    frame.pointer = position;
    frame.pointerMoved = true;
    return true;
}

bool InputQueue::Take(const ButtonChanged& event) {
    if (frame.buttons.IsHeld(event.button) == event.down) return true;
    // The letterbox hides whatever lies beyond the picture, so a press there is on nothing. Its
    // release then finds the button up, and is dropped as well.
    if (event.down && !IsInPicture(frame.pointer)) return true;
    if (frame.buttons.AnyChanged() || (!event.down && frame.pointerMoved)) return false;
    frame.buttons.Set(event.button, event.down);
    return true;
}

bool InputQueue::IsInPicture(const Vector2& position) const {
    return glm::all(glm::greaterThanEqual(position, Vector2(0))) &&
           glm::all(glm::lessThanEqual(position, pictureSize));
}

bool InputQueue::Take(const KeyChanged& event) {
    if (event.down && frame.keys.WasReleased(event.key)) return false;
    frame.keys.Set(event.key, event.down);
    // A key that repeats goes down again without coming up, and each time takes a character.
    if (event.down && event.key == Key::Backspace) frame.text += '\b';
    return true;
}

bool InputQueue::Take(const Scrolled& event) {
    frame.scroll += event.notches;
    return true;
}

bool InputQueue::Take(const TextTyped& event) {
    frame.text += event.text;
    return true;
}

}  // namespace Engine
