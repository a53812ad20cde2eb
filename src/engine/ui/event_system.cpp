/*
 * Finds what lies under the pointer and delivers presses and clicks to it. A press looks for the
 * topmost target, climbs from there to the nearest object with running handlers, and makes the
 * interactable control found there the focused one. While the pointer is held, and when it is
 * released, the same search tells whether it is still over that control; a release there clicks
 * it.
 */
#include "engine/ui/event_system.h"

#include "engine/core/run_local.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace Engine {
namespace {

using EventSystems = std::vector<Ref<EventSystem>>;

/// The pointer target drawn last at the point, among the part of a tree that one canvas draws.
Ref<Graphic> TopmostTarget(const SceneObject& object, Vector2 point, Ref<Camera> camera) {
    const auto covers = [&](const UiBehaviour& widget) {
        return widget.GetRectTransform()->ContainsScreenPoint(point, camera);
    };
    Ref<Graphic> topmost;
    object.ForEachBehaviour<Graphic>([&](Graphic& graphic) {
        if (graphic.IsRunning() && graphic.pointerTarget && covers(graphic)) topmost = &graphic;
    });
    // Comes after the object's own graphics, so a point outside the mask rules out only what lies
    // below the object.
    if (const Mask* mask = Mask::On(object); mask && !covers(*mask)) return topmost;

    for (const Ref<Transform> child : object.GetTransform()->Children()) {
        const SceneObject& below = *child->GetSceneObject();
        if (!Canvas::DrawsWithParent(below)) continue;
        // Children are drawn after their parent and later siblings after earlier ones, so the last
        // hit replaces those before it.
        if (const Ref<Graphic> target = TopmostTarget(below, point, camera)) topmost = target;
    }
    return topmost;
}

/// Calls `visit(behaviour, handler)` for the running handlers that a press at the point reaches.
template <class Visitor>
void ForEachHandlerAt(Vector2 point, Visitor visit) {
    const Ref<Graphic> target = EventSystem::TargetAt(point);
    bool handled = false;
    for (Ref<Transform> at = target ? target->GetTransform() : nullptr; at; at = at->Parent()) {
        at->GetSceneObject()->ForEachBehaviour<Behaviour>([&](Behaviour& behaviour) {
            auto* handler = dynamic_cast<PointerDownHandler*>(&behaviour);
            if (!handler || !behaviour.IsRunning()) return;
            // Set for a control that is not interactable as well, which is how it keeps the press
            // from handlers further up. All handlers on this one object are still visited.
            handled = true;
            visit(behaviour, *handler);
        });
        if (handled) return;
    }
}

Ref<Control> InteractableControlAt(Vector2 point) {
    Ref<Control> found;
    ForEachHandlerAt(point, [&](Behaviour& behaviour, PointerDownHandler&) {
        auto* control = dynamic_cast<Control*>(&behaviour);
        if (!found && control && control->Interactable()) found = control;
    });
    return found;
}

}  // namespace

Ref<EventSystem> EventSystem::Current() {
    const EventSystems& running = RunLocal<EventSystems>();
    return running.empty() ? nullptr : running.front();
}

Ref<Graphic> EventSystem::TargetAt(Vector2 screenPoint) {
    // What reaches beyond the picture is hidden by the letterbox, and must not be pressed there.
    if (!Rect::FromMinMax({}, Screen::Size()).Contains(screenPoint)) return nullptr;

    const auto canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const SceneObject& root = *(*canvas)->GetSceneObject();
        if (const auto target = TopmostTarget(root, screenPoint, (*canvas)->ViewCamera()))
            return target;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUi() const {
    return static_cast<bool>(TargetAt(Input::PointerPosition()));
}

// Falls to null when the pointer slides off and returns when it slides back, since the focus
// itself is kept.
Ref<Control> EventSystem::Pressed() const {
    return heldOverFocused ? focused : nullptr;
}

void EventSystem::DeliverPointer() {
    const Vector2 position = Input::PointerPosition();
    // Must come before the tests below: if the press and the release arrive in the same frame, the
    // focus is already set and the click still counts.
    if (Input::WasPressed()) Press(position);

    const bool touching = Input::IsHeld() || Input::WasReleased();
    // The frame of the release is searched too, or no click could be found. The null test matters,
    // as a search that finds nothing would otherwise equal an empty focus.
    const bool overFocused = touching && focused && InteractableControlAt(position) == focused;
    heldOverFocused = overFocused && Input::IsHeld();
    if (overFocused && Input::WasReleased()) focused->OnClicked();
}

void EventSystem::Press(Vector2 position) {
    // Set before the handlers run, so one that asks for the focus gets the new control. A press on
    // nothing interactable clears it, which ends typing in an input field.
    focused = InteractableControlAt(position);
    ForEachHandlerAt(position, [&](Behaviour& behaviour, PointerDownHandler& handler) {
        behaviour.Guard([&] { handler.OnPointerDown(position); });
    });
}

void EventSystem::OnEnable() {
    // The first one enabled stays current; the next takes over when it is disabled.
    RunLocal<EventSystems>().emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase(RunLocal<EventSystems>(), this);
    // With no focus, Pressed() gives null whatever heldOverFocused still holds.
    focused = nullptr;
}

}  // namespace Engine
