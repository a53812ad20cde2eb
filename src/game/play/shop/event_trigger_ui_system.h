#pragma once

#include "engine/ui/button.h"
#include "engine/ui/pointer_down_handler.h"
#include "game/common/vocabulary.h"

namespace TheGame::Scripts::UI {

/// Remembers that its object was pressed.
class PointerClickMono final : public Behaviour, public Engine::PointerDownHandler {
public:
    bool clicked = false;

    void OnPointerDown(Vector2 /*screenPosition*/) override { clicked = true; }

    ENGINE_DESCRIBE(PointerClickMono, (Behaviour))
};

/// A button that reacts to the press rather than to the click, so that a drag can start from it.
struct PointerDownComp : IComponent {
    Ref<Engine::Button> button;
    bool interactable = false;
    bool disabled = false;  ///< held off by the tutorial, whatever it would cost
    Ref<PointerClickMono> mono;

    bool operator==(const PointerDownComp&) const = default;
    ENGINE_DESCRIBE(PointerDownComp, (), button, interactable, disabled)
};

class PointerDownSerialized final : public SerializedComponent<PointerDownComp> {
public:
    ComponentValue GetComponentData(World& world) override;
};

/// Pressed in this frame.
struct OnPointerDownTag : ITag {};

/// Turns each press into a one-frame `OnPointerDownTag`.
class EventTriggerUISystem final : public System {
public:
    void PreUpdate() override;

private:
    Filter<> onPointerDownFilter = Filter<>().Tag<OnPointerDownTag>();
    Filter<PointerDownComp> eventTriggerFilter;

    ENGINE_DESCRIBE(EventTriggerUISystem, (System), onPointerDownFilter, eventTriggerFilter)
};

}  // namespace TheGame::Scripts::UI
