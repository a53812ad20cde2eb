#pragma once

#include "game/common/vocabulary.h"
#include "game/shell/developer/dev_window.h"
#include "game/shell/developer/tap_sequence.h"

namespace QuarnGame::DeveloperWindow {

/// Opens the console of a paused level whenever the tap sequence is entered.
class DevWindowSystem final : public System {
public:
    void Update() override {
        if (devWindow) return sequence.Restart();
        if (sequence.Update()) devWindow = DevWindow::Open();
    }

private:
    TapSequence sequence;
    Ref<SceneObject> devWindow;

    ENGINE_DESCRIBE(DevWindowSystem, (System))
};

}  // namespace QuarnGame::DeveloperWindow
