#pragma once

#include "scene/camera/cam_target_comps.h"

namespace Quarn::CameraSystems {

using QuarnEcsIntegration::SerializedComponent;

class CamTargetFollowSerialized final : public SerializedComponent<CamTargetFollowComp> {
public:
    /// Authoring command: takes the starting pose from where the follower camera stands.
    void UpdateLocalPosAndRot();
};

class CamTargetFollowLookSerialized final : public SerializedComponent<CamTargetFollowLookComp> {
public:
    bool useTransform = false;

    /// Authoring command: takes the pose from where the follower camera stands. During play it sets
    /// the live component instead: to that pose with `useTransform`, else to the authored one.
    void UpdateLocalPosAndRot();

    ENGINE_DESCRIBE(CamTargetFollowLookSerialized, (SerializedComponent<CamTargetFollowLookComp>),
                    useTransform)
};

class CamTargetLookSerialized final : public SerializedComponent<CamTargetLookComp> {};

class CamTargetSeeSerialized final : public SerializedComponent<CamTargetSeeComp> {
public:
    void OnDrawGizmos() override;
};

}  // namespace Quarn::CameraSystems
