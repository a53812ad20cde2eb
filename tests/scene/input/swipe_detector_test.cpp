/*
 * Feeds made-up touches to the swipe detector and compares the direction it reports in each frame.
 * A helper turns a list of points into a press, its moves and its release. The detector keeps
 * state between calls, so some tests play several touches on the same one.
 */
#include "scene/input/swipe_detector.h"

#include <gtest/gtest.h>

namespace Quarn::QuarnEcsIntegration::Input {
namespace {

/// Plays one touch through these points, in pixels of a hundredth of an inch, a tenth of a second
/// apart. Gives a letter for each frame.
std::string Touch(SwipeDetector& detector, const std::vector<Vector2>& points, bool onUI = false) {
    std::string letters;
    for (const Vector2& point : points) {
        // Press and release are told by the point's address, so the loop must hold references;
        // repeated coordinates do not make a second press.
        const InputData input{.isFingerDownThisFrame = &point == &points.front(),
                              .isFingerUpThisFrame = &point == &points.back(),
                              .isOnUI = onUI,
                              .inputScreenPos = {point, 0},
                              .dpi = 100};
        letters += ".LRUD"[static_cast<int>(detector.DetectSwipe(input, 0.1F).direction)];
    }
    return letters;
}

TEST(SwipeDetector, NeedsMoreThanTheThresholdAndPrefersTheVertical) {
    // At 100 dots to the inch, 16 pixels on both axes are no swipe although the diagonal is 22.6
    // long, but 17 on one axis are. Equal parts count as vertical.
    const std::pair<Vector2, const char*> cases[] = {
        {{16, -16}, ".."}, {{17, 0}, ".R"}, {{-30, 29}, ".L"}, {{30, 30}, ".U"}, {{30, -30}, ".D"}};
    for (const auto& [end, letters] : cases) {
        auto detector = SwipeDetector::New();
        EXPECT_EQ(Touch(detector, {{0, 0}, end}), letters);
    }
}

TEST(SwipeDetector, ReportsOncePerTouchOrAllAlongIt) {
    const std::vector<Vector2> path{{0, 0}, {20, 0}, {30, 0}, {40, 0}, {40, 20}};
    auto once = SwipeDetector::New();
    EXPECT_EQ(Touch(once, path), ".R...");
    auto repeated = SwipeDetector::New(false);
    // Each report restarts the measuring: 20 gives R, 30 is only 10 further, 40 gives R again, and
    // the last point is 20 up.
    EXPECT_EQ(Touch(repeated, path), ".R.RU");
    EXPECT_EQ(Touch(repeated, path, true), ".....") << "a touch that begins on the UI";
}

TEST(SwipeDetector, ASlowTouchDoesNotSpoilTheNext) {
    for (const bool once : {true, false}) {
        auto detector = SwipeDetector::New(once, 0.16F, 0.25F);
        // Three frames last 0.3 seconds, over the limit of 0.25, and the two of the next touch
        // last 0.2, provided its time starts from zero.
        EXPECT_EQ(Touch(detector, {{0, 0}, {1, 0}, {50, 0}}), "...");
        EXPECT_EQ(Touch(detector, {{0, 0}, {50, 0}}), ".R");
    }
}

TEST(SwipeResult, GivesOneStepInEitherPlane) {
    EXPECT_EQ(SwipeResult{SwipeResult::Direction::Down}.DirXZ(), Vector3(0, 0, -1));
    EXPECT_EQ(SwipeResult{SwipeResult::Direction::Left}.DirXY(), Vector3(-1, 0, 0));
    EXPECT_EQ(SwipeResult{SwipeResult::Direction::NumberOfDirections}.DirVec2(), Vector2(0));
}

}  // namespace
}  // namespace Quarn::QuarnEcsIntegration::Input
