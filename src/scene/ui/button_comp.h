#pragma once

#include "engine/ui/button.h"
#include "scene/binding/serialized_component.h"

namespace Quarn::QuarnEcsIntegration::UI {

/// Remembers a click until `UISystem` collects it.
class ButtonMono final : public Behaviour {
public:
    bool clicked = false;
};

struct ButtonComp : IComponent {
    Ref<ButtonMono> buttonMono;

    bool operator==(const ButtonComp&) const = default;
};

/// On a button's entity for one frame after a click.
struct ButtonClickedTag : ITag {};

/// Makes a click on any of its buttons a click on the entity.
class ButtonSerialized final : public SerializedComponent<ButtonComp> {
public:
    std::vector<Ref<Engine::Button>> buttons;

    /// A view that is set up again keeps the one `ButtonMono` and the one listener of its first.
    ComponentValue GetComponentData(World& world) override;
    void OnValidate() override;

private:
    Ref<ButtonMono> made;  ///< not copied with the object, whose copy makes its own

    ENGINE_DESCRIBE(ButtonSerialized, (SerializedComponent<ButtonComp>), buttons)
};

}  // namespace Quarn::QuarnEcsIntegration::UI
