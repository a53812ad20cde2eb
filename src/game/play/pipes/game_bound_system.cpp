/*
 * Works with two boxes: the level's border, computed once in `Awake`, and the box around the
 * pipes, which changes only when `CalculateGameBound` is called. The pipe box sets the line where
 * falling fluid is destroyed and, on a level without a border, the camera's bounds. After pipes
 * move, these stay as they were until the next measurement.
 */
#include "game/play/pipes/game_bound_system.h"

#include "game/common/constants.h"

namespace TheGame::Scripts::Pipe {
namespace {

namespace Constants = QuarnGame::Constants;

// A margin of 2 turns (-5, 5) into (-7, 7); a margin of -2 narrows it to (-3, 3).
Vector2 Widened(const Vector2& range, float margin) {
    return {range.x - margin, range.y + margin};
}
Vector2 Including(const Vector2& range, float value) {
    return {std::min(range.x, value), std::max(range.y, value)};
}

}  // namespace

void GameBoundSystem::Awake() {
    CalculateGameBound();
    gameBoundX =
        Widened(Vector2(levelSettings->gameBorderPos.x), levelSettings->gameBorderSize.x / 2);
    gameBoundY =
        Widened(Vector2(levelSettings->gameBorderPos.y), levelSettings->gameBorderSize.y / 2);
}

void GameBoundSystem::Update() {
    const float killLine = pipeBoundY.x - Constants::FluidDestroyOffset;
    fluidFilter.ForEach([killLine](Entity drop, TransformComp& link, Fluid::FluidComp&) {
        if (link.transform->Position().y <= killLine) drop.Destroy();
    });
}

void GameBoundSystem::CalculateGameBound() {
    constexpr float largest = std::numeric_limits<float>::max();
    // Starts inverted so that the first pipe sets both ends: a lone pipe at x 3 gives (3, 3).
    pipeBoundX = pipeBoundY = {largest, -largest};
    pipeFilter.ForEach([this](PipeComp&, TransformComp& link) {
        pipeBoundX = Including(pipeBoundX, link.transform->Position().x);
        pipeBoundY = Including(pipeBoundY, link.transform->Position().y);
    });
    // With no pipes the ranges are still inverted and must not reach the camera.
    if (levelSettings->useGameBorder || pipeFilter.IsEmpty()) return;
    renderCameraFilter.ForEach([this](CamMovement::RenderCanvasHolderComp& rig) {
        rig.gameBoundX = Widened(pipeBoundX, rig.boundOffset);
        rig.gameBoundY = Widened(pipeBoundY, rig.boundOffset);
    });
}

bool GameBoundSystem::IsPipeOutGameArea(const Vector3& pipePos) const {
    const Vector2 x = Widened(gameBoundX, -Constants::GameBoundForPipeOffset);
    const Vector2 y = Widened(gameBoundY, -Constants::GameBoundForPipeOffset);
    return pipePos.x < x.x || pipePos.x > x.y || pipePos.y < y.x || pipePos.y > y.y;
}

}  // namespace TheGame::Scripts::Pipe
