/*
 * Disables the behaviour before throwing, because LocalRect uses the rectangle without a check.
 */
#include "engine/ui/ui_behaviour.h"

#include <stdexcept>

namespace Engine {

void UiBehaviour::Awake() {
    if (GetRectTransform()) return;
    SetEnabled(false);
    throw std::logic_error("its object has no rectangle");
}

}  // namespace Engine
