/*
 * Supplies the values that a freshly reset camera target starts from. The two following kinds
 * share a starting place and pace, and the two turning kinds share a rate.
 */
#include "scene/camera/cam_target_comps.h"

namespace Quarn::CameraSystems {
namespace {

const Vector3 behindAndAbove{0, 8.5F, -15};
constexpr float downwardTilt = 28;
constexpr float minSpeed = 20;
constexpr float extraSpeedPerUnit = 2;
constexpr float minRotationSpeed = 250;
constexpr float extraRotationSpeedPerDegree = 5;

}  // namespace

CamTargetFollowComp CamTargetFollowComp::Default() {
    // camOffset is left out, since CameraSystem works it out at the start.
    return {.camInitLocalPos = behindAndAbove,
            .camMinSpeed = minSpeed,
            .camExtraSpeedFromDistanceMultiplier = extraSpeedPerUnit};
}

CamTargetFollowLookComp CamTargetFollowLookComp::Default() {
    return {.camLocalPos = behindAndAbove,
            .camMinSpeed = minSpeed,
            .camExtraSpeedFromDistanceMultiplier = extraSpeedPerUnit,
            .camLocalRotation = Engine::Euler(downwardTilt, 0, 0),
            .camMinRotationSpeed = minRotationSpeed,
            .camExtraRotationSpeedDistanceMultiplier = extraRotationSpeedPerDegree};
}

CamTargetLookComp CamTargetLookComp::Default() {
    return {.camMinRotationSpeed = minRotationSpeed,
            .camExtraRotationSpeedDistanceMultiplier = extraRotationSpeedPerDegree};
}

CamTargetSeeComp CamTargetSeeComp::Default() {
    return {.size = Vector3(1)};
}

}  // namespace Quarn::CameraSystems
