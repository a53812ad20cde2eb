/*
 * Finds out on waking whether haptics can be used, and asks for the player's setting anew at each
 * impact.
 */
#include "game/shell/services/vibration_manager.h"

#include "game/common/player_data.h"

void VibrationManager::OnAwake() {
    // Android counts as unsupported even where the device reports haptics.
    hapticSupport = Engine::Device::SupportsHaptics() &&
                    Engine::Device::CurrentPlatform() != Engine::Platform::Android;
}

bool VibrationManager::PlayHaptic() const {
    return hapticSupport && QuarnGame::PlayerData::VibrationOn();
}

void VibrationManager::Play(Engine::HapticImpact impact) const {
    if (PlayHaptic()) Engine::Device::PlayHaptic(impact);
}
