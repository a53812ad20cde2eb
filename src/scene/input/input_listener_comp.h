#pragma once

#include "scene/binding/serialized_component.h"
#include "scene/input/input_data.h"

namespace Quarn::QuarnEcsIntegration::Input {

/// Gets a copy of the pointer's state before each update in which the input system runs.
struct InputListenerComp : IComponent {
    InputData input;

    bool operator==(const InputListenerComp&) const = default;
};

class InputListenerSerialized final : public SerializedComponent<InputListenerComp> {};

}  // namespace Quarn::QuarnEcsIntegration::Input
