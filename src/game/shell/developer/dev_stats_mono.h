#pragma once

#include <array>

#include "engine/ui/gui.h"

namespace QuarnGame::DeveloperWindow {

/// Shows the level number and the frame rate. On a device that is not unlocked it destroys its
/// object.
class DevStatsMono final : public Engine::GuiBehaviour {
public:
    void OnGui() override;

    Engine::GuiStyle textStyle;

private:
    static constexpr std::size_t sampleCount = 60;

    void Awake() override;
    void Update() override;

    float deltaTime = 0;
    std::array<float, sampleCount> samples{};  ///< the latest frame times
    std::size_t sampleIdx = 0;

    ENGINE_DESCRIBE(DevStatsMono, (Engine::GuiBehaviour), textStyle)
};

}  // namespace QuarnGame::DeveloperWindow
