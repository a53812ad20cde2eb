#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/input/input_event.h"

namespace Engine {

/// A set of buttons or keys: which are down, and which changed in this frame.
template <class Id>
class Switches {
public:
    bool IsHeld(Id id) const { return held[Index(id)]; }
    bool WasPressed(Id id) const { return pressed[Index(id)]; }
    bool WasReleased(Id id) const { return released[Index(id)]; }
    bool AnyHeld() const { return held.any(); }
    bool AnyChanged() const { return pressed.any() || released.any(); }

    void Set(Id id, bool down) {
        if (IsHeld(id) == down) return;
        held[Index(id)] = down;
        (down ? pressed : released)[Index(id)] = true;
    }

    void ForgetChanges() {
        pressed.reset();
        released.reset();
    }

private:
    static std::size_t Index(Id id) { return static_cast<std::size_t>(id); }

    std::bitset<static_cast<std::size_t>(Id::Count)> held, pressed, released;
};

/// The input that one frame sees.
struct InputFrame {
    Vector2 pointer;
    bool pointerMoved = false;
    Switches<PointerButton> buttons;
    Switches<Key> keys;
    float scroll = 0;
    std::string text;
};

/// Deals a host's events out to frames so that code which polls once a frame misses no tap or
/// flick: a frame gets at most one press or release, sees it where it happened, and a release
/// waits for the frame after the last movement.
///
/// The pointer belongs to the picture: a press over the letterbox is dropped with its release, and
/// while a button is held the pointer stays at the picture's edge however far it goes beyond.
class InputQueue {
public:
    void Push(InputEvent event);

    /// Queues the release of every button and key, for when the real releases will go elsewhere.
    void ReleaseAll();

    /// Makes the next frame's share of the events current. `picture` is the picture's size in
    /// pixels, from its bottom left.
    void NextFrame(const Vector2& picture);

    bool IsDrained() const { return pending.empty(); }
    const InputFrame& Frame() const { return frame; }

private:
    // Each returns false when the event has to wait for a later frame.
    bool Take(const PointerMoved& event);
    bool Take(const ButtonChanged& event);
    bool Take(const KeyChanged& event);
    bool Take(const Scrolled& event);
    bool Take(const TextTyped& event);

    bool IsInPicture(const Vector2& position) const;

    std::vector<InputEvent> pending;
    InputFrame frame;
    Vector2 pictureSize;
};

}  // namespace Engine
