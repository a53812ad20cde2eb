#include "scene/ui/button_comp.h"

namespace Quarn::QuarnEcsIntegration::UI {

ComponentValue ButtonSerialized::GetComponentData(World& /*world*/) {
    if (made) {
        made->clicked = false;  // a click from the view's last use is not this entity's
        return ButtonComp{.buttonMono = made};
    }
    made = GetSceneObject()->AddBehaviour<ButtonMono>();
    for (const auto button : buttons) {
        button->AddClickListener([buttonMono = made] {
            if (buttonMono) buttonMono->clicked = true;
        });
    }
    return ButtonComp{.buttonMono = made};
}

void ButtonSerialized::OnValidate() {
    if (buttons.empty()) buttons = GetSceneObject()->GetBehaviours<Engine::Button>();
}

}  // namespace Quarn::QuarnEcsIntegration::UI
