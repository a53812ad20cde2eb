#pragma once

#include "scene/input/joystick_comp.h"
#include "scene/shared_list.h"

namespace Quarn::QuarnEcsIntegration::Input {

/// Gets the output of its joysticks every frame. One that names none is linked to the level's
/// joystick, if there is exactly one.
struct JoystickListenerComp : IComponent {
    SharedList<Entity> joystickEntities;
    SharedList<JoystickInputData> inputs;  ///< parallel to `joystickEntities`

    static JoystickListenerComp LinkedTo(std::vector<Entity> joysticks);

    /// A joystick that is gone reads as one at rest.
    void ReadJoysticks() const;

    bool operator==(const JoystickListenerComp&) const = default;
};

class JoystickListenerSerialized final : public SerializedComponent<JoystickListenerComp> {
public:
    std::vector<Ref<JoystickSerialized>> joysticks;

    ComponentValue GetComponentData(World& world) override;

    /// Authoring command: makes the first entry the scene's next joystick, going round.
    void AutoFill();

    ENGINE_DESCRIBE(JoystickListenerSerialized, (SerializedComponent<JoystickListenerComp>),
                    joysticks)
};

}  // namespace Quarn::QuarnEcsIntegration::Input
