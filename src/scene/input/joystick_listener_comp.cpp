/*
 * Links listeners to joysticks and copies each joystick's output into the listener's parallel
 * list. An authored component without references yields a listener that names no joystick, while
 * any other gets both lists at once from `LinkedTo`.
 */
#include "scene/input/joystick_listener_comp.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "scene/binding/game_object_entity_extensions.h"

namespace Quarn::QuarnEcsIntegration::Input {

JoystickListenerComp JoystickListenerComp::LinkedTo(std::vector<Entity> joysticks) {
    // Sized before the move below empties `joysticks`. `ReadJoysticks` writes through `begin()`
    // and cannot grow the list, so there must be a slot for each joystick.
    std::vector<JoystickInputData> inputs(joysticks.size());
    return {.joystickEntities = Share(std::move(joysticks)), .inputs = Share(std::move(inputs))};
}

void JoystickListenerComp::ReadJoysticks() const {
    std::ranges::transform(Items(joystickEntities), Items(inputs).begin(), [](Entity joystick) {
        const bool present = joystick.IsAlive() && joystick.HasComponent<JoystickComp>();
        return present ? joystick.GetComponent<JoystickComp>().joystickInputData
                       : JoystickInputData();
    });
}

ComponentValue JoystickListenerSerialized::GetComponentData(World& /*world*/) {
    return joysticks.empty() ? JoystickListenerComp()
                             : JoystickListenerComp::LinkedTo(QrnToEntities(joysticks));
}

void JoystickListenerSerialized::AutoFill() {
    if (joysticks.empty()) joysticks.emplace_back();
    const auto all = Engine::FindBehaviours<JoystickSerialized>();
    if (all.empty()) return;
    const auto found = std::ranges::find(all, joysticks.front());
    const std::size_t current = found == all.end() ? 0 : found - all.begin();
    // The remainder closes the circle: with three joysticks and the last one current, (2 + 1) % 3
    // gives the first.
    joysticks.front() = all[(current + 1) % all.size()];
}

}  // namespace Quarn::QuarnEcsIntegration::Input
