/*
 * These tests play clips written as JSON on one interface object and step the engine frame by
 * frame, so that each pose follows from the number of frames. They cover poses, fades, layers,
 * triggers, events and the errors for faulty clips. Each test first calls Animate, which builds
 * the object and then adds a listener that records what the animator sends. Frames last 1/16
 * second, so a clip of one second takes 16 steps.
 */
#include "engine/animation/animator.h"

#include "engine/content/content_files.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr int slide = Animator::StringToHash("Slide");
constexpr int rest = Animator::StringToHash("Rest");

// The listener keeps events and layers in the order they arrive. The event "leave" destroys its
// own object in the middle of the sending, and the check on the scene object catches a call that
// comes after that.
struct Listener : Behaviour, InverseKinematicsHandler {
    void HandleEvent(const std::string& name) {
        EXPECT_TRUE(GetSceneObject()) << "called after it was destroyed";
        heard.push_back(name);
        if (name == "leave") DestroyImmediate(GetSceneObject());
    }
    void OnAnimatorIk(int layer) override { ikLayers.push_back(layer); }

    std::vector<std::string> heard;
    std::vector<int> ikLayers;

    ENGINE_DESCRIBE(Listener, (Behaviour), HandleEvent)
};

class AnimatorTest : public Testing::UiTest {
protected:
    /// Frames are a sixteenth of a second, so that times are exact.
    void Animate(const std::string& states) {
        engine.Host().SetFrameTime(1.0F / 16);
        Show(R"("Hand": {"rect": {}, "Image": {"color": "#ff0000"}, "Animator": {"states": [)" +
             states + R"(]}, "children": {"Finger": {"rect": {}}}})");
        animator = Get<Animator>("Hand");
        // The listener joins only after the object is shown, so it can hear an event at time 0
        // only if that is sent by a later frame and not while the animator is being enabled.
        listener = animator->GetSceneObject()->AddBehaviour<Listener>();
    }

    Vector2 Hand() const { return At("Hand")->AnchoredPosition(); }

    // Slide covers 160 units in one second, which is 10 a frame. Rest holds a single pose at (0,
    // 80), and its trigger lets it take over from another state.
    const std::string slideAndRest = R"(
        {"name": "Rest", "trigger": "Stop", "clip": {"tracks": [{"times": [0], "position": [[0, 80]]}]}},
        {"name": "Slide", "clip": {"tracks": [{"times": [0, 1], "ease": "Linear", "position": [0, [160, 0]]}]}})";
    Ref<Animator> animator;
    Ref<Listener> listener;
};

TEST_F(AnimatorTest, TheDefaultStatePosesOnEveryEnablingAndThenLetsGo) {
    Animate(R"({"name": "Pop", "playOnEnable": true, "clip": {"tracks": [
        {"times": [0, 0.25, 0.5], "scale": [0, 2, 1], "alpha": [0, 1, 1]},
        {"path": "Finger", "times": [0, 0.5], "angle": [0, 90]}]}})");
    // The pose for time 0 is applied on enabling, before any frame has run; otherwise the object
    // would show at full size for a moment.
    EXPECT_EQ(At("Hand")->LocalScale(), Vector3(0));
    engine.Step(2);
    EXPECT_EQ(At("Hand")->LocalScale(), Vector3(1));
    // Two frames are 0.125 seconds, halfway to the key at 0.25, so the scale is 1 and the alpha
    // 0.5. The red of the image is left alone.
    EXPECT_EQ(Get<Image>("Hand")->GetColor(), Color(1, 0, 0, 0.5F));
    engine.Step(10);
    EXPECT_NEAR(At("Hand/Finger")->LocalEulerAngles().z, 90, 1e-3);

    // The clip ended at 0.5 seconds and 0.75 have passed, so the animator no longer writes the
    // scale and a value set from outside stays.
    At("Hand")->SetLocalScale(Vector3(3));
    engine.Step(4);
    EXPECT_EQ(At("Hand")->LocalScale(), Vector3(3));
    // Time goes on after the end: 16 frames are one second, which is twice the clip's length of
    // 0.5.
    EXPECT_EQ(animator->CurrentState().normalizedTime, 2);

    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(At("Hand")->LocalScale(), Vector3(0));
}

TEST_F(AnimatorTest, PlaysFromAGivenTimeAndIgnoresAnUnknownState) {
    Animate(slideAndRest);
    animator->Play(slide, 0, 0.5F);
    // Rest belongs to layer 0, so layer 1 does not know it. The call only logs a warning, and
    // Slide runs on from its middle: 80 plus one frame of 10 gives 90.
    animator->Play(rest, 1);
    engine.Step();
    EXPECT_EQ(Hand(), Vector2(90, 0));
    EXPECT_EQ(animator->CurrentState().shortNameHash, slide);
    EXPECT_EQ(engine.Log().Texts(LogLevel::Warning).size(), 1);

    animator->SetTrigger(Animator::StringToHash("Stop"));
    engine.Step();
    EXPECT_EQ(Hand(), Vector2(0, 80));
}

TEST_F(AnimatorTest, CrossFadesBetweenTwoRunningStates) {
    Animate(slideAndRest);
    animator->Play(slide);
    animator->CrossFade(rest, 0.5F);
    engine.Step(4);
    // After 0.25 of the 0.5 seconds both states weigh half. Slide has meanwhile moved on to 40,
    // which gives (20, 40) with Rest's (0, 80); a frozen Slide would give 0 for x.
    EXPECT_EQ(Hand(), Vector2(20, 40));
    engine.Step(4);
    EXPECT_EQ(Hand(), Vector2(0, 80));
}

TEST_F(AnimatorTest, AHigherLayerWinsEvenAfterItsClipHasEnded) {
    Animate(slideAndRest + R"(, {"name": "Pin", "layer": 1, "playOnEnable": true,
        "clip": {"tracks": [{"times": [0.1], "position": [7]}]}})");
    animator->ikPass = true;
    animator->Play(slide);
    engine.Step();
    // The pass runs once a frame for each layer, the lowest first, so this has to be checked
    // before more frames add to the list.
    EXPECT_THAT(listener->ikLayers, ElementsAre(0, 1));
    engine.Step(5);
    // After six frames, 0.375 seconds, Pin is well past its only key at 0.1, and Slide alone would
    // stand at x = 60. The ended clip still holds its pose over the lower layer.
    EXPECT_EQ(Hand(), Vector2(7));
}

TEST_F(AnimatorTest, SendsEachEventOncePerLapHoweverLongTheFrame) {
    Animate(R"({"name": "Intro", "playOnEnable": true, "next": "Loop",
                "clip": {"events": [{"time": 0, "argument": "begin"}, {"time": 0.125, "argument": "end"}]}},
               {"name": "Loop", "clip": {"loop": true, "events": [{"time": 0.25, "argument": "lap"}]}})");
    // Intro lasts 0.125 seconds, up to its last event, and Loop's first lap ends 0.25 later, so
    // half a second holds one lap.
    engine.Step(3 + 5);
    EXPECT_THAT(listener->heard, ElementsAre("begin", "end", "lap"));
    engine.Host().SetFrameTime(0.5F);
    // One frame of half a second spans two laps of 0.25, and each lap sends its own event.
    engine.Step();
    EXPECT_THAT(listener->heard, ElementsAre("begin", "end", "lap", "lap", "lap"));
}

TEST_F(AnimatorTest, AnEventMayDestroyTheAnimatorAndTheOtherListeners) {
    Animate(
        R"({"name": "Go", "playOnEnable": true, "clip": {"events": [{"argument": "leave"}, {}]}})");
    // Both the second listener and the second event are still due when "leave" destroys the
    // object, and neither may be delivered.
    animator->GetSceneObject()->AddBehaviour<Listener>();
    engine.Step(2);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, RefusesMalformedTracks) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"clip": {"tracks": [{"times": [0, 1], "alpha": [1]}]}})", "1 values for 2 times"},
        {R"({"clip": {"tracks": [{"times": [1, 0]}]}})", "the times do not ascend"}};
    for (const auto& [states, message] : cases) {
        EXPECT_THAT([&] { Animate(states); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

// A mistake is the author's to mend and no reason to stop: the rest of the clip plays, and a state
// that was to follow is not asked for again at each lap.
TEST_F(AnimatorTest, ReportsANameThatLeadsNowhereWithItsFileAndObjectAndPlaysOn) {
    const auto reported = [](const std::string& mistake) {
        return ElementsAre(testing::AllOf(testing::StartsWith("test_"),
                                          testing::EndsWith(".json: Hand: " + mistake)));
    };
    Animate(R"({"name": "Wave", "playOnEnable": true, "clip": {"tracks": [
        {"path": "Thumb", "times": [0], "position": [5]},
        {"times": [0, 1], "ease": "Linear", "position": [0, [160, 0]]}]}})");
    EXPECT_THAT(engine.TakeErrors(),
                reported(R"(the state "Wave" moves "Thumb", which does not exist)"));
    // The track without a target is skipped and the other one plays: 8 frames of 10 units.
    engine.Step(8);
    EXPECT_EQ(Hand(), Vector2(80, 0));

    Animate(R"({"name": "Intro", "playOnEnable": true, "next": "Outro", "clip": {"loop": true}})");
    EXPECT_THAT(engine.TakeErrors(),
                reported(R"(the state "Intro" leads to "Outro", which does not exist)"));
    // Playing an unknown state logs a warning, so a lookup repeated while the clip loops would
    // show in the log.
    engine.Step(40);
    EXPECT_EQ(animator->CurrentState().shortNameHash, Animator::StringToHash("Intro"));
    EXPECT_THAT(engine.Log().Texts(LogLevel::Warning), testing::IsEmpty());

    // Every mistake of one animator, in one line.
    Animate(R"({"name": "Intro", "next": "Outro", "clip": {"tracks": [
        {"path": "Thumb", "times": [0], "position": [5]}]}}, {"name": "Idle", "next": "Gone"})");
    // Neither state is ever played here, so the check covers the states as they are loaded. Within
    // a state the missing successor comes before the missing target.
    EXPECT_THAT(engine.TakeErrors(),
                reported(R"(the state "Intro" leads to "Outro", which does not exist; )"
                         R"(the state "Intro" moves "Thumb", which does not exist; )"
                         R"(the state "Idle" leads to "Gone", which does not exist)"));
}

}  // namespace
}  // namespace Engine
