/*
 * Turns normalized time into a place on a path. The polyline tweens walk an eased share of a
 * length that is measured once, at construction. The rotating one remembers where its last walk
 * ended and Facing reads that, so the position has to be updated before the rotation.
 */
#include "scene/tween/path_tweens.h"

#include <algorithm>

#include "lib/geometry/bezier_math.h"

using Engine::Quaternion, Engine::Vector3;
using ::QuarnLib::Math::PathMath, ::QuarnLib::Math::PathWalker;

namespace Quarn::Tween {

// The length is taken from pathList because `path` has been moved from by then; this relies on
// pathList being initialized first.
FollowPathTween::FollowPathTween(std::vector<Vector3> path, Easing::EasingFunction easingFunction)
    : pathList(std::move(path)),
      easingFunction(easingFunction),
      totalDistance(PathMath::GetLength(pathList)) {}

PathWalker FollowPathTween::WalkTo(float nTime) const {
    PathWalker walker;
    // On a path of length 10, an eased time of 0.25 walks 2.5.
    PathMath::Walk(pathList, walker, easingFunction(nTime) * totalDistance);
    return walker;
}

}  // namespace Quarn::Tween

Vector3 FollowAndRotatePathTween::UpdatePosition(float nTime) {
    const PathWalker walker = WalkTo(nTime);
    pathLastIdx = walker.currentIdx;
    currentDistanceToIdx = walker.currentDistanceToIdx;
    return walker.currentPosition;
}

Quaternion FollowAndRotatePathTween::Facing() const {
    // A walker at the very end stands on the last point, where no segment begins.
    const int segment = std::min(pathLastIdx, static_cast<int>(pathList.size()) - 2);
    const float length = PathMath::GetSegmentLength(pathList, segment);
    // Runs from 0 at mid-segment to 1 at its end: on a length of 4, a distance of 3 gives 0.5.
    const float turned = Engine::InverseLerp(length / 2, length, currentDistanceToIdx);
    const Vector3 direction = Engine::Lerp(PathMath::GetDirection(pathList, segment),
                                           PathMath::GetDirection(pathList, segment + 1), turned);
    return Engine::LookRotation(direction, localUpVector);
}

// The eased time is the curve's parameter and not a share of its length, so the speed can vary
// along the way.
Vector3 BezierTween::Update(float nTime) {
    return QuarnGame::Templates::Spline::BezierMath::GetPoint(Quarn::Items(points), 0,
                                                              easingFunction(nTime));
}
