#include "game/play/camera/camera_movement_system.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace TheGame::Scripts::CamMovement {
namespace {

constexpr float backgroundOverscan = 2;  // the background is sized for this far behind itself
constexpr float panThreshold = 0.2F;     // for a touch that began on a pipe and did not pick it up
constexpr float edgeShare = 0.1F;        // of the viewport, on each side

float EdgeDirection(float viewport) {
    if (viewport > 1 - edgeShare) return 1;
    return viewport < edgeShare ? -1 : 0;
}

}  // namespace

void CameraMovementSystem::SetupCamera() {
    camFilter.ForEach([this](CameraComp& camera, RenderCanvasHolderComp& rig, TransformComp& link) {
        const float depth = rig.backgroundTransform->Position().z + backgroundOverscan -
                            link.transform->Position().z;
        const Vector2 view = camera.camera->HalfExtentsAt(depth) * 2.0F;
        rig.backgroundTransform->SetLocalScale({view, 1});
        if (levelSettings->useGameBorder) {
            // No room on an axis where the border is narrower than the view: there it is centred.
            const Vector2 room = glm::max((levelSettings->gameBorderSize - view) / 2.0F, 0.0F);
            const Vector2 centre = levelSettings->gameBorderPos;
            rig.gameBoundX = {centre.x - room.x, centre.x + room.x};
            rig.gameBoundY = {centre.y - room.y, centre.y + room.y};
        }
        rig.MoveBy(*link.transform, {});
    });
}

bool CameraMovementSystem::ShowsAboveTheUi(float height) const {
    if (!levelSettings->useGameBorder) return true;
    bool shows = true;
    camFilter.ForEach([&](CameraComp& camera, RenderCanvasHolderComp& rig, TransformComp& link) {
        const float halfHeight = camera.camera->HalfExtentsAt(-link.transform->Position().z).y;
        const float viewport = (height - rig.gameBoundY.x) / (2 * halfHeight) + 0.5F;
        // The UI across the bottom is as tall at every column, as the shop's tray is.
        const Vector2 screen = Engine::Screen::Size();
        shows =
            viewport >= 1 ||
            (viewport > 0 && !Engine::EventSystem::TargetAt({screen.x / 2, viewport * screen.y}));
    });
    return shows;
}

void CameraMovementSystem::Update() {
    inputFilter.ForEach([this](Pipe::InputListenerComp& listener, Pipe::PipeInputComp& hand) {
        const Vector3 touch = listener.input.InputRayAtZ(0);
        DecideWhetherToPan(listener, hand, touch);
        camFilter.ForEach(
            [&](CameraComp& camera, RenderCanvasHolderComp& rig, TransformComp& link) {
                if (canMove) rig.MoveBy(*link.transform, Vector2(hand.oldInputPos - touch));
                if (hand.holdedPipeEntity.IsAlive())
                    rig.MoveBy(*link.transform, EdgeScroll(camera, hand.holdedPipeEntity, touch));
            });
    });
}

void CameraMovementSystem::DecideWhetherToPan(const Pipe::InputListenerComp& listener,
                                              const Pipe::PipeInputComp& hand,
                                              const Vector3& touch) {
    const auto& input = listener.input;
    if (input.isFingerDownThisFrameNoUI()) canMove = !Pipe::PipeBodyAt(Vector2(touch), *temp);
    if (input.isFingerDownNoUI && hand.holdedPipeEntity.IsNull() &&
        Engine::Distance(hand.oldInputPos, touch) > panThreshold)
        canMove = true;
    // Not only in the frame of the release, which may have passed while the level was paused.
    if (!input.isFingerDown) canMove = false;
}

Vector2 CameraMovementSystem::EdgeScroll(const CameraComp& camera, Entity heldPipe,
                                         const Vector3& touch) const {
    using UI::CreateFromPipeMenuComp;
    if (heldPipe.HasComponent<CreateFromPipeMenuComp>() &&
        !heldPipe.GetComponent<CreateFromPipeMenuComp>().createTimer.Update(DTime::deltaTime))
        return {};
    const Vector3 viewport = camera.camera->WorldToViewportPoint(touch);
    const Vector2 direction =
        Engine::Normalized(Vector2(EdgeDirection(viewport.x), EdgeDirection(viewport.y)));
    return direction * inGameSettings->camSpeedOnBorder * DTime::deltaTime;
}

}  // namespace TheGame::Scripts::CamMovement
