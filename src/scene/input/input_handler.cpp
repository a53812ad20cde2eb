/*
 * Forwards each question about the pointer to the engine's input and UI, and keeps no state of its
 * own.
 */
#include "scene/input/input_handler.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace Quarn::QuarnEcsIntegration::Input {

bool InputHandler::InputOnUI() {
    const auto events = Engine::EventSystem::Current();
    // Without an event system, the pointer counts as off the UI.
    return events && events->IsPointerOverUi();
}

bool InputHandler::FingerDownThisFrame() {
    return Engine::Input::WasPressed();
}
Vector3 InputHandler::FingerScreenPos() {
    return {Engine::Input::PointerPosition(), 0};
}
bool InputHandler::FingerDown() {
    return Engine::Input::IsHeld();
}
bool InputHandler::IsFingerUpThisFrame() {
    return Engine::Input::WasReleased();
}

}  // namespace Quarn::QuarnEcsIntegration::Input
