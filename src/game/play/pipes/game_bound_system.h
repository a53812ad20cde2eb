#pragma once

#include "game/common/level/level_settings.h"
#include "game/play/camera/render_canvas_holder_comp.h"
#include "game/play/fluid/fluid_comp.h"
#include "game/play/pipes/pipe_comp.h"

namespace TheGame::Scripts::Pipe {

/// Knows the level's border and how far the pipes reach, and ends the water that falls far below.
class GameBoundSystem final : public System {
public:
    // Each range holds its minimum in x and its maximum in y.
    Vector2 gameBoundX;
    Vector2 gameBoundY;
    Vector2 pipeBoundX;
    Vector2 pipeBoundY;

    void Awake() override;
    void Update() override;

    /// Measures the pipes again. On a level without a border the camera's bounds follow them.
    void CalculateGameBound();
    bool IsPipeOutGameArea(const Vector3& pipePos) const;

private:
    Filter<TransformComp, Fluid::FluidComp> fluidFilter;
    Filter<PipeComp, TransformComp> pipeFilter;
    Filter<CamMovement::RenderCanvasHolderComp> renderCameraFilter;
    std::shared_ptr<QuarnGame::LevelSettings> levelSettings;

    ENGINE_DESCRIBE(GameBoundSystem, (System), fluidFilter, pipeFilter, renderCameraFilter,
                    levelSettings)
};

}  // namespace TheGame::Scripts::Pipe
