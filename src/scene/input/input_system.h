#pragma once

#include "scene/input/input_handler.h"
#include "scene/input/input_listener_comp.h"
#include "scene/input/joystick_listener_comp.h"

namespace Quarn::QuarnEcsIntegration::Input {

/// Samples the pointer once a frame, for the level's joysticks and listeners. No other system asks
/// the engine for it.
class InputSystem final : public System {
public:
    void Awake() override;
    void PreUpdate() override;

private:
    void LinkOnlyJoystick();
    void SamplePointer();
    void BeginTouch();

    InputData inputData;
    Filter<InputListenerComp> inputListenerFilter;
    Filter<JoystickComp> joystickFilter;
    Filter<JoystickListenerComp> joystickListenerFilter;
    std::shared_ptr<IInputHandler> inputHandler = std::make_shared<InputHandler>();

    ENGINE_DESCRIBE(InputSystem, (System), inputListenerFilter, joystickFilter,
                    joystickListenerFilter, inputHandler)
};

}  // namespace Quarn::QuarnEcsIntegration::Input
