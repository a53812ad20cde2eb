#pragma once

#include "engine/math/plane.h"
#include "scene/vocabulary.h"

namespace Quarn::QuarnEcsIntegration::Input {

/// The pointer in one frame. The movement and the duration run on between touches; a press resets
/// them.
struct InputData {
    bool isFingerDown = false;      ///< false in the frame of the release
    bool isFingerDownNoUI = false;  ///< the touch under way began off the UI
    bool isFingerDownThisFrame = false;
    bool isFingerUpThisFrame = false;
    bool isOnUI = false;
    Vector3 inputScreenPos;           ///< pixels
    Vector3 inputScreenPosStart;      ///< at the last press
    Vector2 deltaMovementInch;        ///< since the previous sample
    Vector2 totalDeltaMovementInInc;  ///< since the last press
    float inputDuration = 0;          ///< seconds since the last press, its own frame included
    float dpi = 0;

    float deltaMovementInchX() const { return deltaMovementInch.x; }
    float deltaMovementInchY() const { return deltaMovementInch.y; }
    Vector3 deltaMovementInchXZ() const { return {deltaMovementInch.x, 0, deltaMovementInch.y}; }
    Vector3 deltaMovementInchXY() const { return {deltaMovementInch, 0}; }
    bool isFingerDownThisFrameNoUI() const { return isFingerDownThisFrame && !isOnUI; }

    // The main camera's ray through the pointer, and where its line meets a plane.
    Engine::Ray InputRay() const;
    Vector3 InputRayAtX(float x) const;
    Vector3 InputRayAtY(float y) const;
    Vector3 InputRayAtZ(float z) const;
    Vector3 InputRayAtPlane(const Engine::Plane& plane) const;

    // The same through the point of the last press.
    Engine::Ray InputStartRay() const;
    Vector3 InputStartRayAtX(float x) const;
    Vector3 InputStartRayAtY(float y) const;
    Vector3 InputStartRayAtZ(float z) const;
    Vector3 InputStartRayAtPlane(const Engine::Plane& plane) const;

    bool operator==(const InputData&) const = default;
};

}  // namespace Quarn::QuarnEcsIntegration::Input
