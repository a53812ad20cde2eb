#include "scene/ui/ui_system.h"

namespace Quarn::QuarnEcsIntegration::UI {

void UISystem::PreUpdate() {
    clickedFilter.RemoveTagAll<ButtonClickedTag>();
    buttonFilter.ForEach([](Entity entity, ButtonComp& button) {
        // A button inside a destroyed hierarchy is gone before its entity is.
        if (button.buttonMono && std::exchange(button.buttonMono->clicked, false))
            entity.AddTag<ButtonClickedTag>();
    });
}

}  // namespace Quarn::QuarnEcsIntegration::UI
