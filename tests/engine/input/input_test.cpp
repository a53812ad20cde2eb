/*
 * Posts input events to a headless host and checks what the following frames read from Input.
 * Events that cannot share a frame stay queued, so one batch may spread over several frames, and a
 * call of Frames with a small count leaves the rest to the next call. Positions are in the 540 x
 * 960 picture, counted from its bottom left.
 */
#include "engine/input/input.h"

#include "engine/input/screen.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class InputTest : public Testing::EngineTest {
protected:
    /// Posts all the events at once, and tells what each of the following frames sees.
    std::vector<std::string> Frames(const std::vector<InputEvent>& events, int count) {
        for (const InputEvent& event : events) engine.Host().Post(event);
        std::vector<std::string> seen;
        for (int frame = 0; frame < count; ++frame) {
            engine.Step();
            seen.push_back(std::to_string(static_cast<int>(Input::PointerPosition().x)) +
                           (Input::WasPressed() ? " pressed" : "") +
                           (Input::IsHeld() ? " held" : "") +
                           (Input::WasReleased() ? " released" : ""));
        }
        return seen;
    }

    static PointerMoved To(float x) { return {{x, 0}}; }

    const ButtonChanged down{PointerButton::Primary, true};
    const ButtonChanged up{PointerButton::Primary, false};
};

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeenWhereTheyHappened) {
    // The second To(1) moves nothing and takes no frame; each button change after the first waits
    // for a frame of its own.
    EXPECT_THAT(Frames({To(1), down, To(1), up, To(2), down, up}, 5),
                ElementsAre("1 pressed held", "1 released", "2 pressed held", "2 released", "2"));
}

TEST_F(InputTest, AFlickIsHeldForOneFrameAtItsEnd) {
    // The moves to 5 and 9 merge into one held frame, and 20 must not shift the place of the
    // release.
    EXPECT_THAT(Frames({To(1), down, To(5), To(9), up, To(20)}, 4),
                ElementsAre("1 pressed held", "9 held", "9 released", "20"));
}

TEST_F(InputTest, AReleaseWithoutAPressAndARepeatedPressAreNothing) {
    EXPECT_THAT(Frames({up, down, down}, 2), ElementsAre("0 pressed held", "0 held"));
}

TEST_F(InputTest, APressOverTheLetterboxIsNoneAndNeitherIsItsRelease) {
    // (-0.5, -0.5) would count as inside if it were cut to whole numbers.
    const Vector2 outside[] = {{-1, 480}, {541, 480}, {270, -1}, {270, 961}, {-0.5F, -0.5F}};
    for (const Vector2& place : outside) {
        // The pointer comes inside with the button still down, which must not start a press.
        Frames({PointerMoved{place}, down, PointerMoved{{270, 480}}, up}, 3);
        EXPECT_FALSE(Input::IsHeld()) << place.x << ", " << place.y;
        EXPECT_FALSE(Input::WasReleased()) << place.x << ", " << place.y;
    }
    // The edges belong to the picture.
    EXPECT_THAT(Frames({PointerMoved{{0, 0}}, down}, 1), ElementsAre("0 pressed held"));
    // The leading up ends the hold that the check above left.
    EXPECT_THAT(Frames({up, PointerMoved{{540, 960}}, down}, 2),
                ElementsAre("0 released", "540 pressed held"));
}

TEST_F(InputTest, AHeldPointerStaysAtThePicturesEdgeAndIsFreeOnceReleased) {
    const auto seen = [this](const std::vector<InputEvent>& events) {
        Frames(events, 1);
        return Input::PointerPosition();
    };
    seen({PointerMoved{{270, 480}}, down});
    EXPECT_EQ(seen({PointerMoved{{-30, 1000}}}), Vector2(0, 960));
    EXPECT_EQ(seen({PointerMoved{{600, -20}}}), Vector2(540, 0));
    EXPECT_EQ(seen({PointerMoved{{300, 20}}}), Vector2(300, 20));
    // The move and the up do not share a frame; the up stays queued until the next call.
    EXPECT_EQ(seen({PointerMoved{{300, -20}}, up}), Vector2(300, 0));
    EXPECT_TRUE(Input::IsHeld()) << "the release waits for the frame after the movement";
    EXPECT_EQ(seen({}), Vector2(300, 0));
    EXPECT_TRUE(Input::WasReleased());
    // The same place as before, now unclamped because nothing is held.
    EXPECT_EQ(seen({PointerMoved{{300, -20}}}), Vector2(300, -20));
}

TEST_F(InputTest, KeysScrollAndTextLastOneFrame) {
    const KeyChanged backspace{Key::Backspace, true};
    Frames({KeyChanged{Key::Digit1, true}, KeyChanged{Key::Digit1, false}, Scrolled{1},
            Scrolled{0.5F}, TextTyped{"aé"}, backspace, backspace, TextTyped{"b"}},
           1);
    EXPECT_TRUE(Input::WasPressed(Key::Digit1));
    // Keys are not spread over frames as the pointer is: down and up in one frame still count as
    // pressed.
    EXPECT_FALSE(Input::IsHeld(Key::Digit1));
    EXPECT_EQ(Input::Scroll(), 1.5F);
    // Each backspace keeps its place among the text, the repeated one too.
    EXPECT_EQ(Input::TypedText(), "aé\b\bb");

    Frames({backspace}, 1);
    EXPECT_FALSE(Input::WasPressed(Key::Digit1));
    EXPECT_FALSE(Input::WasPressed(Key::Backspace)) << "a repeat is no new press";
    EXPECT_TRUE(Input::IsHeld(Key::Backspace));
    EXPECT_EQ(Input::Scroll(), 0);
    EXPECT_EQ(Input::TypedText(), "\b");
}

TEST(Letterbox, KeepsNineToSixteenInTheMiddleOfAnyWindow) {
    EXPECT_EQ(Picture::Letterboxed(540, 960), (Picture{0, 0, 540, 960}));
    // 480 / 16 = 30 units give 270 x 480, centred at (1000 - 270) / 2 = 365.
    EXPECT_EQ(Picture::Letterboxed(1000, 480), (Picture{365, 0, 270, 480}));
    // 275 / 9 is cut to 30 whole units; the left margin of 2.5 becomes 2.
    EXPECT_EQ(Picture::Letterboxed(275, 1000), (Picture{2, 260, 270, 480}));
    // Even an empty window gets a picture of one unit, so its height is not zero.
    EXPECT_EQ(Picture::Letterboxed(0, 0).height, 16);
}

}  // namespace
}  // namespace Engine
