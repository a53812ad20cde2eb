#pragma once

#include <span>

#include "scene/camera/cam_target_comps.h"
#include "scene/camera/camera_comp.h"

namespace Quarn::CameraSystems {

/// Places the cameras when the level starts, and moves the follower after its targets each frame.
/// Several targets act on it one after the other.
class CameraSystem final : public System {
public:
    void Start() override;
    void LateUpdate() override;

    /// How far the plane must move outward to have every point on its inner side; negative if it
    /// has room to spare.
    static float MinNecessaryMovement(const Engine::Plane& plane,
                                      std::span<const Vector3> controlPoints);

private:
    using TransformComp = QuarnEcsIntegration::TransformComp;

    Ref<Transform> FindFollowerCamera() const;
    void InitTargetFollowCamPos();
    void InitSeeBounds();
    std::vector<Vector3> SeeBoxCorners() const;
    static void PullBackToSee(const CameraComp& camera, Transform& transform,
                              std::span<const Vector3> controlPoints);

    Filter<TransformComp> followerCameraFilter = Filter<TransformComp>().Tag<FollowerCamTagComp>();
    Filter<CameraComp, TransformComp> cameraFilter;
    Filter<CamTargetFollowLookComp, TransformComp> targetFollowLookFilter;
    Filter<CamTargetFollowComp, TransformComp> targetFollowFilter;
    Filter<CamTargetLookComp, TransformComp> targetLookFilter;
    Filter<CamTargetSeeComp, TransformComp> targetSeeFilter;

    ENGINE_DESCRIBE(CameraSystem, (System), followerCameraFilter, cameraFilter,
                    targetFollowLookFilter, targetFollowFilter, targetLookFilter, targetSeeFilter)
};

}  // namespace Quarn::CameraSystems
