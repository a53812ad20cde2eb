#pragma once

#include "game/shell/developer/dev_window.h"
#include "game/shell/developer/tap_sequence.h"

namespace QuarnGame::DeveloperWindow {

/// Lets the tap sequence open the console, once, in any scene.
class DevWindowListener final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> devWindow;  ///< null until it has been opened

private:
    void Awake() override { StartRoutine(Listen()); }

    Engine::Routine Listen() {
        TapSequence sequence;
        while (!sequence.Update()) co_yield Engine::NextFrame{};
        devWindow = DevWindow::Open();
    }

    ENGINE_DESCRIBE(DevWindowListener, (Engine::Behaviour))
};

}  // namespace QuarnGame::DeveloperWindow
