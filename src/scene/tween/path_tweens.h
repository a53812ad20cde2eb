#pragma once

#include "lib/easing/easing.h"
#include "lib/geometry/path_math.h"
#include "scene/shared_list.h"
#include "scene/tween/i_tween.h"

namespace Quarn::Tween {

/// Along a polyline; the curve gives the share of its length that has been walked.
class FollowPathTween : public IPositionTween {
public:
    FollowPathTween(std::vector<Vector3> path, Easing::EasingFunction easingFunction);

    Vector3 Update(float nTime) override { return WalkTo(nTime).currentPosition; }

protected:
    ::QuarnLib::Math::PathWalker WalkTo(float nTime) const;

    std::vector<Vector3> pathList;

private:
    Easing::EasingFunction easingFunction;
    float totalDistance;
};

// One class cannot override two `Update`s that differ only in their results. These two bases each
// pass theirs on under a name of its own.

class PathPositionSide : public FollowPathTween {
public:
    using FollowPathTween::FollowPathTween;
    Vector3 Update(float nTime) final { return UpdatePosition(nTime); }

private:
    virtual Vector3 UpdatePosition(float nTime) = 0;
};

class PathRotationSide : public IRotationTween {
public:
    Quaternion Update(float /*nTime*/) final { return Facing(); }

private:
    virtual Quaternion Facing() const = 0;
};

}  // namespace Quarn::Tween

/// Along a polyline, facing the way it goes and turning toward each next segment over the second
/// half of the one before. A timeline plays only the position.
class FollowAndRotatePathTween final : public Quarn::Tween::PathPositionSide,
                                       public Quarn::Tween::PathRotationSide {
public:
    FollowAndRotatePathTween(std::vector<Engine::Vector3> path,
                             const Engine::Vector3& localUpVector,
                             Quarn::Tween::Easing::EasingFunction easingFunction)
        : PathPositionSide(std::move(path), easingFunction), localUpVector(localUpVector) {}

private:
    Engine::Vector3 UpdatePosition(float nTime) override;
    Engine::Quaternion Facing() const override;

    Engine::Vector3 localUpVector;
    // Where the last position lay, which is all that the rotation goes by.
    int pathLastIdx = 0;
    float currentDistanceToIdx = 0;
};

/// Along the cubic Bezier curve of the first four points, which their owner may still move.
class BezierTween final : public Quarn::Tween::IPositionTween {
public:
    BezierTween(Quarn::SharedList<Engine::Vector3> points,
                Quarn::Tween::Easing::EasingFunction easingFunction)
        : points(std::move(points)), easingFunction(easingFunction) {}

    Engine::Vector3 Update(float nTime) override;

private:
    Quarn::SharedList<Engine::Vector3> points;
    Quarn::Tween::Easing::EasingFunction easingFunction;
};
