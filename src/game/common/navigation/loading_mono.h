#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace QuarnGame::UI {

/// The loading popup.
class LoadingMono final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> bar;  ///< its fill shows the progress
    Engine::Ref<Engine::Canvas> canvas;

private:
    void Awake() override { bar->SetFillAmount(0); }

    ENGINE_DESCRIBE(LoadingMono, (Engine::Behaviour), bar, canvas)
};

}  // namespace QuarnGame::UI
