/*
 * Turns the pointer into a joystick's push, and the push into a direction of movement. Follow
 * takes one pointer sample: it clears the one-frame flags, may begin a touch, then pushes the knob
 * while the finger is down or ends the touch. Conversions from the screen to the canvas go through
 * ViewCamera. GetComponentData builds the component from the authored parts.
 */
#include "scene/input/joystick_comp.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Quarn::QuarnEcsIntegration::Input {

Vector3 JoystickInputData::MovementDir(const Vector3& perceivedForward) const {
    // Half a push to the right has an angle of 90 and a magnitude of 0.5, so a forward of {0, 0,
    // 1} gives {0.5, 0, 0}.
    return Engine::Euler(0, inputAngle, 0) * perceivedForward * Engine::Magnitude(inputDirection);
}

Vector3 JoystickInputData::MovementDirNormalized(const Vector3& perceivedForward) const {
    // Without a push the angle alone would still yield a full-length direction, so that case gives
    // zero here.
    if (Engine::Magnitude(inputDirection) <= std::numeric_limits<float>::denorm_min())
        return Vector3(0);
    return Engine::Normalized(Engine::Euler(0, inputAngle, 0) * perceivedForward);
}

void JoystickComp::Follow(const InputData& pointer) {
    joystickInputData.inputStartedThisFrame = false;
    joystickInputData.inputEndedThisFrame = false;
    if (pointer.isFingerDownThisFrameNoUI()) TryBegin(Vector2(pointer.inputScreenPos));
    if (!joystickInputData.inputStarted) return;
    if (pointer.isFingerDown) {
        Push(Vector2(pointer.inputScreenPos));
    } else {
        // The finger can be up with no release in this sample, if it was let go while the input
        // system was not running.
        End(pointer.isFingerUpThisFrame);
    }
}

void JoystickComp::TryBegin(Vector2 screenPoint) {
    if (joystickType != JoystickType::Static) {
        // These kinds move to wherever the press lands, or to the local origin if it has no point
        // there. A static one answers only to a press inside its container.
        const auto point = knobContainerContainer->ScreenPointToLocal(screenPoint, ViewCamera());
        knobContainer->SetLocalPosition({point.value_or(Vector2(0)), 0});
        knobContainer->GetSceneObject()->SetActive(true);
    } else if (!knobContainer->ContainsScreenPoint(screenPoint, ViewCamera())) {
        return;
    }
    joystickInputData.inputStarted = true;
    joystickInputData.inputStartedThisFrame = true;
}

void JoystickComp::End(bool byFingerUp) {
    // Keeping the start flag lets a tap within one frame report both its start and its end. The
    // fields not named here, the push among them, return to their defaults.
    joystickInputData = {.inputStartedThisFrame = joystickInputData.inputStartedThisFrame,
                         .inputEndedThisFrame = true,
                         .inputEndedByFingerUp = byFingerUp};
    if (joystickType != JoystickType::Static) knobContainer->GetSceneObject()->SetActive(false);
    knob->SetAnchoredPosition(Vector2(0));
}

void JoystickComp::Push(Vector2 screenPoint) {
    const float radius = knobContainer->SizeDelta().x / 2;
    const Vector2 finger =
        knobContainer->ScreenPointToLocal(screenPoint, ViewCamera()).value_or(Vector2(0));
    const Vector2 toward = Engine::Normalized(finger);
    const float distance = Engine::Magnitude(finger);
    // With a radius of 50 and the finger 80 to the right, the container moves 30 after it. The
    // knob is held at the edge: offset 50, direction {1, 0}.
    if (joystickType == JoystickType::DynamicAndFloating && distance > radius) {
        knobContainer->SetLocalPosition(knobContainer->LocalPosition() +
                                        Vector3(toward * (distance - radius), 0));
    }

    const Vector2 offset = toward * std::min(distance, radius);
    knob->SetAnchoredPosition(offset);
    // A container without width gives no push, rather than a division by zero.
    const Vector2 direction = radius > 0 ? offset / radius : Vector2(0);
    const float fromUp = Engine::Angle(Vector2(Engine::Axis::up), direction);
    joystickInputData.inputDirection = direction;
    // The angle from up has no sign, so x supplies the side: full right is 90, full left is -90.
    joystickInputData.inputAngle = direction.x > 0 ? fromUp : -fromUp;
}

Ref<Engine::Camera> JoystickComp::ViewCamera() const {
    // An overlay canvas is drawn without a camera, which null stands for.
    return screenSpaceOverlay ? nullptr : Engine::Camera::Main();
}

ComponentValue JoystickSerialized::GetComponentData(World& /*world*/) {
    // Stays hidden until TryBegin shows it at a press.
    if (joystickType != JoystickComp::JoystickType::Static)
        knobContainer->GetSceneObject()->SetActive(false);
    const auto canvas =
        knobContainerContainer->GetSceneObject()->GetBehaviourInParent<Engine::Canvas>();
    return JoystickComp{.knobContainerContainer = knobContainerContainer,
                        .knobContainer = knobContainer,
                        .knob = knob,
                        .joystickType = joystickType,
                        .screenSpaceOverlay = canvas->IsScreenSpaceOverlay()};
}

void JoystickSerialized::AutoName() const {
    knobContainerContainer->GetSceneObject()->SetName("KnobContainerContainer");
    knobContainer->GetSceneObject()->SetName("KnobContainer");
    knob->GetSceneObject()->SetName("Knob");
}

}  // namespace Quarn::QuarnEcsIntegration::Input
