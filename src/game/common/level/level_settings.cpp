#include "game/common/level/level_settings.h"

namespace QuarnGame {

void LevelSettingsMono::OnValidate() {
    float& threshold = levelSettings->worldStatesMinCompleteValue;
    threshold = Engine::Clamp01(threshold);
}

}  // namespace QuarnGame
