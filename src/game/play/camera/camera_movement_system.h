#pragma once

#include "game/common/level/game_shared_data.h"
#include "game/common/level/level_settings.h"
#include "game/play/camera/render_canvas_holder_comp.h"
#include "game/play/pipes/pipe_input_system.h"
#include "scene/camera/camera_comp.h"

namespace TheGame::Scripts::CamMovement {

/// Pans the view with a drag on the empty board, and scrolls it while a pipe is held at an edge.
class CameraMovementSystem final : public System {
public:
    void Awake() override { SetupCamera(); }
    void Update() override;

    /// Fits the background to the view, and the camera's bounds to the level's border.
    void SetupCamera();

    /// Whether the view, moved as low as it goes, shows a board height clear of the UI across the
    /// bottom of the picture, where a press reaches the board; a pipe wholly below such a height
    /// could never be seen or taken up. Without a border the bounds follow the pipes, so the view
    /// reaches any pipe put down, and every height counts.
    bool ShowsAboveTheUi(float height) const;

private:
    using CameraComp = Quarn::CameraSystems::CameraComp;

    void DecideWhetherToPan(const Pipe::InputListenerComp& listener,
                            const Pipe::PipeInputComp& hand, const Vector3& touch);
    Vector2 EdgeScroll(const CameraComp& camera, Entity heldPipe, const Vector3& touch) const;

    Filter<Pipe::InputListenerComp, Pipe::PipeInputComp> inputFilter;
    Filter<CameraComp, RenderCanvasHolderComp, TransformComp> camFilter;
    std::shared_ptr<QuarnGame::Temp> temp;
    std::shared_ptr<QuarnGame::LevelSettings> levelSettings;
    std::shared_ptr<QuarnGame::InGameSettings> inGameSettings;
    bool canMove = false;

    ENGINE_DESCRIBE(CameraMovementSystem, (System), inputFilter, camFilter, temp, levelSettings,
                    inGameSettings)
};

}  // namespace TheGame::Scripts::CamMovement
