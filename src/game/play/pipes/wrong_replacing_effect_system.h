#pragma once

#include "game/common/constants.h"
#include "game/common/level/game_shared_data.h"
#include "game/play/pipes/outline_comp.h"

namespace TheGame::Scripts::Pipe {

struct WrongReplacingComp : IComponent {
    Timer wrongTimer{QuarnGame::Constants::WrongOutlineDuration};

    bool operator==(const WrongReplacingComp&) const = default;
};

/// Colours a refused pipe's outline for a moment. It never switches the outline on or off.
class WrongReplacingEffectSystem final : public System {
public:
    void Update() override;

private:
    Filter<WrongReplacingComp, Outline::OutlineComp> wrongReplaceEffectFilter;
    std::shared_ptr<QuarnGame::ColorData> colorData;

    ENGINE_DESCRIBE(WrongReplacingEffectSystem, (System), wrongReplaceEffectFilter, colorData)
};

}  // namespace TheGame::Scripts::Pipe
