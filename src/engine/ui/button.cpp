#include "engine/ui/button.h"

namespace Engine {

void Button::AddClickListener(std::function<void()> listener) {
    listeners.push_back(std::move(listener));
}

void Button::OnClicked() {
    // A copy, as a listener may add another.
    for (const auto& listener : std::vector(listeners)) Guard(listener);
}

}  // namespace Engine
