#pragma once

#include "game/common/vocabulary.h"

namespace TheGame::Scripts::CamMovement {

/// What travels with the main camera, and how far it may go.
struct RenderCanvasHolderComp : IComponent {
    Ref<Transform> canvasTransform;  ///< the metaball canvas
    Ref<Transform> backgroundTransform;
    Vector2 gameBoundX;     ///< the camera's lowest and highest x
    Vector2 gameBoundY;     ///< and y
    float boundOffset = 0;  ///< the margin around the pipes, on a level without a border

    void MoveTo(Transform& camera, const Vector2& position) const {
        camera.SetPosition({position, camera.Position().z});
        canvasTransform->SetPosition({position, 0});
        backgroundTransform->SetPosition({position, backgroundTransform->Position().z});
    }

    /// Moves the camera by `offset`, as far as the bounds allow.
    void MoveBy(Transform& camera, const Vector2& offset) const {
        const Vector2 wanted = Vector2(camera.Position()) + offset;
        MoveTo(camera, {Engine::Clamp(wanted.x, gameBoundX.x, gameBoundX.y),
                        Engine::Clamp(wanted.y, gameBoundY.x, gameBoundY.y)});
    }

    bool operator==(const RenderCanvasHolderComp&) const = default;
    ENGINE_DESCRIBE(RenderCanvasHolderComp, (), canvasTransform, backgroundTransform, gameBoundX,
                    gameBoundY, boundOffset)
};

class RenderCanvasHolderSerialized final : public SerializedComponent<RenderCanvasHolderComp> {};

}  // namespace TheGame::Scripts::CamMovement
