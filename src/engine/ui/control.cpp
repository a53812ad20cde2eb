/*
 * Derives a control's look from the event system's record of the press, so no pressed state is
 * stored here. Waking makes a graphic catch the pointer, so that presses can land on the control.
 */
#include "engine/ui/control.h"

#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace Engine {

bool Control::IsPressed() const {
    const Ref<EventSystem> events = EventSystem::Current();
    return interactable && events && events->Pressed() == this;
}

Color Control::Tint() const {
    if (!interactable) return disabledColor;
    return IsPressed() ? pressedColor : Colors::white;
}

void Control::Awake() {
    UiBehaviour::Awake();
    if (const auto face = GetSceneObject()->GetBehaviourInChildren<Graphic>()) {
        face->pointerTarget = true;
    }
}

}  // namespace Engine
