/*
 * Keeps the authored fill threshold in range and draws the level's border as a gizmo.
 */
#include "game/common/level/level_settings.h"

#include "lib/debug/debug_drawing.h"

namespace QuarnGame {

void LevelSettingsMono::OnValidate() {
    // A reference, so the clamp writes back into the settings: 1.4 becomes 1 and -0.2 becomes 0.
    float& threshold = levelSettings->worldStatesMinCompleteValue;
    threshold = Engine::Clamp01(threshold);
}

void LevelSettingsMono::OnDrawGizmos() {
    if (!levelSettings->useGameBorder) return;
    const Engine::Quaternion upright = Engine::Euler(90, 0, 0);
    ::QuarnLib::DebugUtils::QrnDebug::DrawRect({levelSettings->gameBorderPos, 0},
                                               levelSettings->gameBorderSize, upright,
                                               Engine::Colors::black, 0);
}

}  // namespace QuarnGame
