#pragma once

#include "engine/ui/rect_transform.h"
#include "scene/binding/serialized_component.h"
#include "scene/input/input_data.h"

namespace Quarn::QuarnEcsIntegration::Input {

/// A joystick's output in one frame.
struct JoystickInputData {
    bool inputStarted = false;  ///< a touch is under way
    bool inputStartedThisFrame = false;
    bool inputEndedThisFrame = false;
    bool inputEndedByFingerUp = false;  ///< the last touch ended with a release that was seen
    float inputAngle = 0;               ///< degrees from up, positive to the right; down is -180
    Vector2 inputDirection;             ///< no longer than 1

    /// Where the stick points for a player who faces `perceivedForward`, scaled by how far it is
    /// pushed.
    Vector3 MovementDir(const Vector3& perceivedForward) const;
    /// The same at length 1; zero for a stick at rest.
    Vector3 MovementDirNormalized(const Vector3& perceivedForward) const;

    bool operator==(const JoystickInputData&) const = default;
};

/// An on-screen stick, which takes touches that begin off the UI.
struct JoystickComp : IComponent {
    enum class JoystickType {
        Static,              ///< stays where it is, and takes only presses on its base
        Dynamic,             ///< appears under the press
        DynamicAndFloating,  ///< and is dragged along by a finger that leaves its base
    };
    ENGINE_DESCRIBE_NESTED_ENUM(JoystickType, Static, Dynamic, DynamicAndFloating)

    Ref<Engine::RectTransform> knobContainerContainer;  ///< the area in which the base is placed
    Ref<Engine::RectTransform> knobContainer;           ///< the base; half its width is the radius
    Ref<Engine::RectTransform> knob;
    JoystickType joystickType = JoystickType::Static;
    bool screenSpaceOverlay = false;
    JoystickInputData joystickInputData;

    /// Moves the rectangles and works out this frame's output.
    void Follow(const InputData& pointer);

    bool operator==(const JoystickComp&) const = default;

private:
    void TryBegin(Vector2 screenPoint);
    void End(bool byFingerUp);
    void Push(Vector2 screenPoint);
    Ref<Engine::Camera> ViewCamera() const;
};

class JoystickSerialized final : public SerializedComponent<JoystickComp> {
public:
    Ref<Engine::RectTransform> knobContainerContainer;
    Ref<Engine::RectTransform> knobContainer;
    Ref<Engine::RectTransform> knob;
    JoystickComp::JoystickType joystickType = JoystickComp::JoystickType::Static;

    ComponentValue GetComponentData(World& world) override;

    /// Authoring command: names the three rectangles' objects after their roles.
    void AutoName() const;

    ENGINE_DESCRIBE(JoystickSerialized, (SerializedComponent<JoystickComp>), knobContainerContainer,
                    knobContainer, knob, joystickType)
};

}  // namespace Quarn::QuarnEcsIntegration::Input
