#pragma once

#include "game/common/level/level_settings.h"
#include "game/common/vocabulary.h"
#include "game/plugins/metaball/meta_ball_canvas_mono.h"

namespace TheGame::Scripts::Fluid {

/// Has the free drops drawn through the metaball canvas instead of by the main camera.
class FluidRenderSystem final : public System {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<QuarnPlugins::MetaBalls::MetaBallCanvasMono> fluidCanvas;
    std::shared_ptr<QuarnGame::LevelSettings> levelSettings;

    ENGINE_DESCRIBE(FluidRenderSystem, (System), fluidCanvas, levelSettings)
};

}  // namespace TheGame::Scripts::Fluid
