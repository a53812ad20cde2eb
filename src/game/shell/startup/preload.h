#pragma once

#include "engine/scene/behaviour.h"

namespace QuarnGame {

/// The first scene's behaviour: gets the saved data and the services ready, and opens the last
/// unlocked level.
class Preload final : public Engine::Behaviour {
public:
    static constexpr int buildVersion = 1;  ///< of the saved data's format
    static constexpr int NewInstall = -1;

    static int CurrentVersion();
    static void SetCurrentVersion(int version);

    /// Data of another version is wiped, not converted.
    static void UpdateVersion(int fromVersion, int toVersion);

private:
    void Awake() override;
    void Start() override;

    ENGINE_DESCRIBE(Preload, (Engine::Behaviour))
};

}  // namespace QuarnGame
