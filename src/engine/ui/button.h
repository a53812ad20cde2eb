#pragma once

#include <functional>
#include <vector>

#include "engine/ui/control.h"

namespace Engine {

/// Clicks when the pointer goes down on it and is released inside it.
class Button final : public Control {
public:
    /// Listeners are called in the order they were added, and last as long as the button. One that
    /// may outlive its behaviour captures a `Ref` to it.
    void AddClickListener(std::function<void()> listener);

private:
    void OnClicked() override;

    std::vector<std::function<void()>> listeners;
};

}  // namespace Engine
