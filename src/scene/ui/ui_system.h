#pragma once

#include "scene/ui/button_comp.h"

namespace Quarn::QuarnEcsIntegration::UI {

/// Turns clicks into `ButtonClickedTag`, and takes the tag off again at its next update.
class UISystem final : public System {
public:
    void PreUpdate() override;

private:
    Filter<ButtonComp> buttonFilter;
    Filter<> clickedFilter = Filter<>().Tag<ButtonClickedTag>();

    ENGINE_DESCRIBE(UISystem, (System), buttonFilter, clickedFilter)
};

}  // namespace Quarn::QuarnEcsIntegration::UI
