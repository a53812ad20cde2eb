/*
 * Maps moments of play to impact strengths: picking and painting are light, receiving is medium,
 * cutting and stamping are heavy. They all go through one private method, which plays nothing
 * unless `PlayHaptic` agrees.
 */
#pragma once

#include "engine/host/device.h"
#include "lib/singleton/scene_singleton.h"

/// Plays haptic impacts where the device has them and the player wants them.
class VibrationManager final : public ::QuarnLib::Core::SceneSingleton<VibrationManager> {
public:
    using Attribute = ::QuarnLib::Core::SceneSingletonAttribute;
    static Attribute SingletonAttribute() {
        return {Attribute::Type::CreateOnNewGameObject, false, "VibrationManager"};
    }

    // Combines stored device support with the player's current setting, so the answer can change
    // between calls.
    bool PlayHaptic() const;

    void PlayFlagPicked() const { Play(Engine::HapticImpact::Light); }
    void PlayGemPicked() const { Play(Engine::HapticImpact::Light); }
    void PlayPaint() const { Play(Engine::HapticImpact::Light); }
    void PlayFlagReceived() const { Play(Engine::HapticImpact::Medium); }
    void PlayGemReceived() const { Play(Engine::HapticImpact::Medium); }
    void PlayCut() const { Play(Engine::HapticImpact::Heavy); }
    void PlayStamp() const { Play(Engine::HapticImpact::Heavy); }

private:
    void OnAwake() override;
    void Play(Engine::HapticImpact impact) const;

    // Stays false until `OnAwake` has run, so an earlier call plays nothing.
    bool hapticSupport = false;
};
