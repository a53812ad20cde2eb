/*
 * Turns per-frame pointer states into swipe directions. `TrackTouch` keeps the start point and age
 * of the touch, and `Measure` turns the distance from that start into a direction. The two modes
 * share this state and differ in what a swipe does to it: one stops tracking, the other moves the
 * start point. Age is summed from `deltaTime`, so the detector has to be fed every frame.
 */
#include "scene/input/swipe_detector.h"

namespace Quarn::QuarnEcsIntegration::Input {

using Direction = SwipeResult::Direction;
using ::QuarnLib::DataStructures::Vector2i;

Vector2i SwipeResult::DirVec2i() const {
    switch (direction) {
        case Direction::Left: return Vector2i::Left;
        case Direction::Right: return Vector2i::Right;
        case Direction::Up: return Vector2i::Up;
        case Direction::Down: return Vector2i::Down;
        default: return Vector2i::Zero;
    }
}

SwipeDetector SwipeDetector::New(bool onlyWhenFingerUp, float thresholdInInch,
                                 float timeThreshold) {
    return {.thresholdInInch = thresholdInInch,
            .onlyWhenFingerUp = onlyWhenFingerUp,
            .timeThreshold = timeThreshold};
}

SwipeResult SwipeDetector::DetectSwipe(const InputData& inputData, float deltaTime) {
    return {onlyWhenFingerUp ? DetectSwipeOnlyWhenFingerUp(inputData, deltaTime)
                             : DetectSwipeContinues(inputData, deltaTime)};
}

// Reports in the first frame in which the move is long enough, even with the finger still down;
// clearing `inputStarted` then mutes the rest of the touch.
Direction SwipeDetector::DetectSwipeOnlyWhenFingerUp(const InputData& inputData, float deltaTime) {
    if (!TrackTouch(inputData, deltaTime)) return Direction::None;
    const Direction direction = Measure(inputData);
    if (direction != Direction::None) inputStarted = false;
    return direction;
}

Direction SwipeDetector::DetectSwipeContinues(const InputData& inputData, float deltaTime) {
    if (!TrackTouch(inputData, deltaTime)) return Direction::None;
    // Stops later frames only: this frame is still measured, so the move made up to the release
    // can count.
    if (inputData.isFingerUpThisFrame) inputStarted = false;
    const Direction direction = Measure(inputData);
    // The next swipe is measured from here, so one long jump within a frame gives a single swipe.
    if (direction != Direction::None) inputStartScreenPos = inputData.inputScreenPos;
    return direction;
}

/// True while there is a touch that is still young enough to swipe.
bool SwipeDetector::TrackTouch(const InputData& inputData, float deltaTime) {
    if (inputData.isFingerDownThisFrameNoUI()) {
        inputStarted = true;
        inputStartScreenPos = inputData.inputScreenPos;
        timer = 0;
    }
    if (!inputStarted) return false;
    timer += deltaTime;
    return timeThreshold <= 0 || timer <= timeThreshold;
}

Direction SwipeDetector::Measure(const InputData& inputData) const {
    const Vector2 inches = Vector2(inputData.inputScreenPos - inputStartScreenPos) / inputData.dpi;
    const Vector2 reach = glm::abs(inches);
    const bool farEnough = reach.x > thresholdInInch || reach.y > thresholdInInch;
    if (!farEnough) return Direction::None;
    // A tie goes to the vertical axis: (0.2, 0.2) inches with a threshold of 0.16 is Up.
    if (reach.x > reach.y) return inches.x < 0 ? Direction::Left : Direction::Right;
    return inches.y < 0 ? Direction::Down : Direction::Up;
}

}  // namespace Quarn::QuarnEcsIntegration::Input
