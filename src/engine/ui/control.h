#pragma once

#include "engine/math/color.h"
#include "engine/ui/pointer_down_handler.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

/// Base of the widgets that the pointer operates. The first graphic on or below its object becomes
/// a pointer target, and everything below it is drawn in the look of its state.
class Control : public UiBehaviour, public PointerDownHandler {
public:
    /// One that is not interactable is dimmed and does nothing, but still blocks the pointer.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// Whether the pointer went down on this control and is still held over it.
    bool IsPressed() const;

    /// The colour that the graphics are multiplied by now.
    Color Tint() const;

    Color pressedColor{0.9F, 0.9F, 0.9F};
    Color disabledColor{0.72F, 0.72F, 0.72F};
    float pressedScale = 0.95F;  ///< of the picture only: the transform is left alone

protected:
    void Awake() override;

private:
    friend class EventSystem;

    void OnPointerDown(Vector2 /*screenPosition*/) override {}
    virtual void OnClicked() {}

    bool interactable = true;

    ENGINE_DESCRIBE(Control, (UiBehaviour), interactable, pressedColor, disabledColor, pressedScale)
};

}  // namespace Engine
