#include "scene/ui/button_comp.h"

namespace Quarn::QuarnEcsIntegration::UI {

ComponentValue ButtonSerialized::GetComponentData(World& /*world*/) {
    const auto buttonMono = GetSceneObject()->AddBehaviour<ButtonMono>();
    for (const auto button : buttons) {
        button->AddClickListener([buttonMono] {
            if (buttonMono) buttonMono->clicked = true;
        });
    }
    return ButtonComp{.buttonMono = buttonMono};
}

void ButtonSerialized::OnValidate() {
    if (buttons.empty()) buttons = GetSceneObject()->GetBehaviours<Engine::Button>();
}

}  // namespace Quarn::QuarnEcsIntegration::UI
