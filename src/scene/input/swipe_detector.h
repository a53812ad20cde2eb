#pragma once

#include "lib/geometry/vector2i.h"
#include "scene/input/input_data.h"

namespace Quarn::QuarnEcsIntegration::Input {

struct SwipeResult {
    enum class Direction { None, Left, Right, Up, Down, NumberOfDirections };

    Direction direction = Direction::None;

    // One step in the direction; zero for none.
    ::QuarnLib::DataStructures::Vector2i DirVec2i() const;
    Vector2 DirVec2() const { return DirVec2i().ToVector2(); }
    Vector3 DirXZ() const { return {DirVec2().x, 0, DirVec2().y}; }
    Vector3 DirXY() const { return {DirVec2(), 0}; }
};

/// Tells swipes from the pointer's states, handed to it frame by frame. A swipe is a move of more
/// than the threshold along one axis, in a touch that began off the UI.
struct SwipeDetector {
    float thresholdInInch = 0;
    bool onlyWhenFingerUp = false;  ///< one swipe per touch; else one for each threshold's length
    float timeThreshold = 0;  ///< seconds from the press in which swipes count; 0 or less for ever
    bool inputStarted = false;
    Vector3 inputStartScreenPos;
    float timer = 0;

    static SwipeDetector New(bool onlyWhenFingerUp = true, float thresholdInInch = 0.16F,
                             float timeThreshold = -1);

    SwipeResult DetectSwipe(const InputData& inputData, float deltaTime);

    bool operator==(const SwipeDetector&) const = default;

private:
    SwipeResult::Direction DetectSwipeOnlyWhenFingerUp(const InputData& inputData, float deltaTime);
    SwipeResult::Direction DetectSwipeContinues(const InputData& inputData, float deltaTime);
    bool TrackTouch(const InputData& inputData, float deltaTime);
    SwipeResult::Direction Measure(const InputData& inputData) const;
};

}  // namespace Quarn::QuarnEcsIntegration::Input
