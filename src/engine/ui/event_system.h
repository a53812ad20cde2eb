#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

class Control;
class Graphic;

/// Delivers the pointer to the canvases. Without a running one, no control reacts.
class EventSystem final : public Behaviour {
public:
    /// The first of the running ones, or null.
    static Ref<EventSystem> Current();

    /// The topmost pointer target at a screen point, or null.
    static Ref<Graphic> TargetAt(Vector2 screenPoint);

    bool IsPointerOverUi() const;

    /// The control that the pointer went down on, for as long as it is held over it.
    Ref<Control> Pressed() const;
    /// The control that took the last press; it has the keyboard.
    Ref<Control> Focused() const { return focused; }

    /// For the frame loop: delivers this frame's press or release.
    void DeliverPointer();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Press(Vector2 position);

    Ref<Control> focused;
    bool heldOverFocused = false;
};

}  // namespace Engine
