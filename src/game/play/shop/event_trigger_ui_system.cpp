/*
 * Carries presses noted by PointerClickMono into the frame as tags, clearing the previous frame's
 * tags first.
 */
#include "game/play/shop/event_trigger_ui_system.h"

namespace TheGame::Scripts::UI {

ComponentValue PointerDownSerialized::GetComponentData(World& /*world*/) {
    PointerDownComp pointerDown = component;
    pointerDown.mono = GetSceneObject()->AddBehaviour<PointerClickMono>();
    return pointerDown;
}

void EventTriggerUISystem::PreUpdate() {
    onPointerDownFilter.RemoveTagAll<OnPointerDownTag>();
    eventTriggerFilter.ForEach([](Entity entity, PointerDownComp& pointerDown) {
        // The flag is cleared even if the press is refused, so it can't fire later when the button
        // is enabled.
        const bool pressed = std::exchange(pointerDown.mono->clicked, false);
        if (pressed && pointerDown.interactable && !pointerDown.disabled)
            entity.AddTag<OnPointerDownTag>();
    });
}

}  // namespace TheGame::Scripts::UI
