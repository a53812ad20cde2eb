/*
 * Gathers the pointer into one InputData and hands it out before the updates. Awake settles the
 * resolution, makes sure there is an event system and links a lone joystick. Each PreUpdate then
 * takes a sample, lets the joysticks react to it and passes the results to the listeners.
 */
#include "scene/input/input_system.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"

namespace Quarn::QuarnEcsIntegration::Input {

void InputSystem::Awake() {
    constexpr float assumedDpi = 128;
    Engine::Input::SetMultiTouchEnabled(false);
    // Kept above 0, since movement is divided by it: 64 pixels at 128 dpi make half an inch.
    inputData.dpi = Engine::Screen::Dpi() > 0 ? Engine::Screen::Dpi() : assumedDpi;
    // Searched for, since one that comes later in the scene has not woken yet.
    if (!Engine::FindBehaviour<Engine::EventSystem>()) {
        SceneObject::Create("EventSystem - Created by InputSystem")
            ->AddBehaviour<Engine::EventSystem>();
    }
    LinkOnlyJoystick();
}

void InputSystem::PreUpdate() {
    SamplePointer();
    joystickFilter.ForEach([&](JoystickComp& joystick) { joystick.Follow(inputData); });
    inputListenerFilter.ForEach([&](InputListenerComp& listener) { listener.input = inputData; });
    // Comes after the joysticks have followed the pointer, so that listeners read this frame's
    // push.
    joystickListenerFilter.ForEach(
        [](JoystickListenerComp& listener) { listener.ReadJoysticks(); });
}

void InputSystem::LinkOnlyJoystick() {
    // With several joysticks there is no telling which one a listener wants, so none is linked.
    if (joystickFilter.NumberOfEntities() != 1) return;
    const auto link = [](Entity joystick, JoystickComp&, Entity, JoystickListenerComp& listener) {
        // A listener that already has joysticks keeps them.
        if (!listener.joystickEntities) listener = JoystickListenerComp::LinkedTo({joystick});
    };
    Ecs::Iterator::Iterate(joystickFilter, joystickListenerFilter, link);
}

void InputSystem::SamplePointer() {
    // Read before BeginTouch, which decides from it whether the touch began off the UI.
    inputData.isOnUI = inputHandler->InputOnUI();
    inputData.isFingerDownThisFrame = inputHandler->FingerDownThisFrame();
    if (inputData.isFingerDownThisFrame) BeginTouch();
    inputData.isFingerDown = inputHandler->FingerDown();

    const Vector3 position = inputHandler->FingerScreenPos();
    inputData.deltaMovementInch = Vector2(position - inputData.inputScreenPos) / inputData.dpi;
    inputData.totalDeltaMovementInInc += inputData.deltaMovementInch;
    inputData.inputScreenPos = position;
    inputData.inputDuration += DTime::deltaTime;

    inputData.isFingerUpThisFrame = inputHandler->IsFingerUpThisFrame();
    // Overrides what was set above, so that a press and release within one frame also leaves the
    // finger up.
    if (inputData.isFingerUpThisFrame) inputData.isFingerDown = inputData.isFingerDownNoUI = false;
}

void InputSystem::BeginTouch() {
    inputData.inputDuration = 0;
    inputData.totalDeltaMovementInInc = Vector2(0);
    // Moving the previous position too keeps the jump from the last touch out of the movement.
    inputData.inputScreenPosStart = inputData.inputScreenPos = inputHandler->FingerScreenPos();
    // Assigned, not only raised: the last touch may have been let go while this system was not
    // running.
    inputData.isFingerDownNoUI = !inputData.isOnUI;
}

}  // namespace Quarn::QuarnEcsIntegration::Input
