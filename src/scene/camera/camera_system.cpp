/*
 * Places the cameras once at the start, then brings the follower toward its targets in each late
 * update. At the start the follower takes its pose from the targets; from there, each perspective
 * camera backs away along its view if a box to be seen overhangs its frustum. Later goals are
 * worked out anew from the targets' present transforms. Targets act in turn on the same transform,
 * so each starts from where the one before left it.
 */
#include "scene/camera/camera_system.h"

#include <algorithm>
#include <limits>

#include "lib/geometry/plane_math.h"

namespace Quarn::CameraSystems {
namespace {

/// A point in the target's frame; the target's scale plays no part.
Vector3 PointBeside(const Transform& target, const Vector3& local) {
    return target.Position() + target.Rotation() * local;
}

/// Passes over a target inside a destroyed hierarchy, whose object is gone before its entity is.
template <class Settings, class Step>
void ForEachTarget(const Filter<Settings, QuarnEcsIntegration::TransformComp>& targets, Step step) {
    targets.ForEach([&](Settings& settings, QuarnEcsIntegration::TransformComp& target) {
        if (target.transform) step(settings, *target.transform);
    });
}

float DegreesLeft(const Quaternion& current, const Quaternion& goal) {
    constexpr float alignedDot = 0.999999F;
    // q and -q are the same rotation, hence the absolute value. A dot above 0.999999 means less
    // than about 0.16 degrees apart, which counts as arrived.
    return std::abs(glm::dot(current, goal)) > alignedDot ? 0 : Engine::Angle(current, goal);
}

template <class Settings>
void MoveToward(Transform& camera, const Vector3& goal, const Settings& settings) {
    // With the default settings and 5 units left: 20 + 5 * 2 = 30 units a second, or 0.6 units in
    // a frame of 0.02 seconds.
    const float speed = settings.camMinSpeed + Engine::Distance(goal, camera.Position()) *
                                                   settings.camExtraSpeedFromDistanceMultiplier;
    camera.SetPosition(Engine::MoveTowards(camera.Position(), goal, speed * DTime::deltaTime));
}

template <class Settings>
void TurnToward(Transform& camera, const Quaternion& goal, const Settings& settings) {
    const float rate =
        settings.camMinRotationSpeed +
        DegreesLeft(camera.Rotation(), goal) * settings.camExtraRotationSpeedDistanceMultiplier;
    camera.SetRotation(Engine::Slerp(camera.Rotation(), goal, rate * DTime::deltaTime));
}

}  // namespace

void CameraSystem::Start() {
    // Comes first, since InitSeeBounds measures the overhang from the pose set here.
    InitTargetFollowCamPos();
    InitSeeBounds();
}

void CameraSystem::LateUpdate() {
    const Ref<Transform> camera = FindFollowerCamera();
    if (!camera) return;
    ForEachTarget(targetFollowLookFilter, [&](CamTargetFollowLookComp& follow, Transform& target) {
        const Quaternion goalRotation = target.Rotation() * follow.camLocalRotation;
        MoveToward(*camera, PointBeside(target, follow.camLocalPos), follow);
        TurnToward(*camera, goalRotation, follow);
    });
    ForEachTarget(targetFollowFilter, [&](CamTargetFollowComp& follow, Transform& target) {
        MoveToward(*camera, target.Position() + follow.camOffset, follow);
    });
    // Comes last, so that it aims from where the camera has just been moved to.
    ForEachTarget(targetLookFilter, [&](CamTargetLookComp& look, Transform& target) {
        TurnToward(*camera, Engine::LookRotation(target.Position() - camera->Position()), look);
    });
}

float CameraSystem::MinNecessaryMovement(const Engine::Plane& plane,
                                         std::span<const Vector3> controlPoints) {
    // Distances of 4, -1.5 and 2 give 1.5; if the least is 0.5, the result is -0.5. With no points
    // it would be the lowest float, so InitSeeBounds returns before it gets that far.
    float least = std::numeric_limits<float>::max();
    for (const Vector3& point : controlPoints) least = std::min(least, plane.SignedDistance(point));
    return -least;
}

Ref<Transform> CameraSystem::FindFollowerCamera() const {
    Ref<Transform> camera;
    // If several entities carry the tag, the last one visited wins; with none the result stays
    // null.
    followerCameraFilter.ForEach([&](TransformComp& follower) { camera = follower.transform; });
    return camera;
}

void CameraSystem::InitTargetFollowCamPos() {
    const Ref<Transform> camera = FindFollowerCamera();
    if (!camera) return;
    const auto place = [&](const Transform& target, const Vector3& position,
                           const Quaternion& rotation) {
        camera->SetPositionAndRotation(PointBeside(target, position), target.Rotation() * rotation);
    };
    // Each placement replaces the one before. The follow-look targets come after these, so where
    // there are both, theirs is the pose that stays.
    ForEachTarget(targetFollowFilter, [&](CamTargetFollowComp& follow, Transform& target) {
        place(target, follow.camInitLocalPos, follow.camInitLocalRotation);
        // Fixes the offset in world axes: for a target facing backward, the default {0, 8.5, -15}
        // becomes {0, 8.5, 15}, and it stays so however the target turns later.
        follow.camOffset = camera->Position() - target.Position();
    });
    ForEachTarget(targetFollowLookFilter, [&](CamTargetFollowLookComp& follow, Transform& target) {
        place(target, follow.camLocalPos, follow.camLocalRotation);
    });
}

void CameraSystem::InitSeeBounds() {
    const std::vector<Vector3> controlPoints = SeeBoxCorners();
    if (controlPoints.empty()) return;
    // Each camera is measured against the boxes of all the targets together.
    cameraFilter.ForEach([&](CameraComp& camera, TransformComp& own) {
        PullBackToSee(camera, *own.transform, controlPoints);
    });
}

std::vector<Vector3> CameraSystem::SeeBoxCorners() const {
    std::vector<Vector3> corners;
    ForEachTarget(targetSeeFilter, [&](CamTargetSeeComp& box, Transform& target) {
        // The target's transform places the centre only. A size of {2, 4, 6} puts the corners 1, 2
        // and 3 units to either side of it.
        const Vector3 centre = target.TransformPoint(box.offset);
        constexpr std::array sides{-0.5F, 0.5F};
        for (const float x : sides) {
            for (const float y : sides) {
                for (const float z : sides) corners.push_back(centre + box.size * Vector3(x, y, z));
            }
        }
    });
    return corners;
}

void CameraSystem::PullBackToSee(const CameraComp& camera, Transform& transform,
                                 std::span<const Vector3> controlPoints) {
    // Its sides are parallel: no distance would show it more.
    if (camera.camera->orthographic) return;

    // The names rely on the order of the planes in FrustumPlanes; the near and far ones play no
    // part.
    const auto [left, right, bottom, top, nearPlane, farPlane] = camera.GetFrustumPlanes();
    const auto overhang = [&](const Engine::Plane& first, const Engine::Plane& second) {
        return std::max(MinNecessaryMovement(first, controlPoints),
                        MinNecessaryMovement(second, controlPoints));
    };
    const float horizontal = overhang(left, right);
    const float vertical = overhang(bottom, top);
    const float need = std::max(horizontal, vertical);
    // No overhang on any side: the camera stays put and is not moved closer.
    if (need <= 0) return;

    using QuarnLib::Math::PlaneMath::AngleBetweenPlanes;
    // Takes the opening of the pair of planes that is overhung more.
    const float opening =
        horizontal < vertical ? AngleBetweenPlanes(bottom, top) : AngleBetweenPlanes(left, right);
    // Backing away by d shifts a side plane outward by d * sin(half the opening). A need of 3 with
    // an opening of 60 degrees takes 3 / sin(30) = 6 units.
    const float distance = need / std::sin(opening / 2 * Engine::degreesToRadians);
    transform.SetPosition(transform.Position() - transform.Forward() * distance);
}

}  // namespace Quarn::CameraSystems
