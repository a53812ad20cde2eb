/*
 * Runs whole applications on a headless host and compares the order of their callbacks. A recorder
 * in the scene appends a word per callback to a list that the fixture owns; a test drives frames,
 * input or host notices and then takes the list. The tests without the fixture build their own
 * engine or host.
 */
#include "engine/host/application.h"

#include "engine/content/content_files.h"
#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "engine/input/input.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

struct CallRecorder : Behaviour {
    Calls* calls = nullptr;

    void Start() override {
        calls->emplace_back("start");
        StartRoutine(EachFrame());
    }
    void FixedUpdate() override { calls->emplace_back("fixed"); }
    // A frame that sees the pointer released says so in place of "update", which places the
    // release among the callbacks.
    void Update() override { calls->emplace_back(Input::WasReleased() ? "released" : "update"); }
    void LateUpdate() override { calls->emplace_back("late"); }
    void OnDestroy() override { calls->emplace_back("destroy"); }
    void OnApplicationPause(bool on) override { calls->emplace_back(on ? "pause" : "resume"); }
    void OnApplicationFocus(bool on) override { calls->emplace_back(on ? "focus" : "blur"); }

    Routine EachFrame() {
        while (true) {
            // Yields before the first note, so "routine" first appears one frame after "start".
            co_yield NextFrame{};
            calls->emplace_back("routine");
        }
    }
};

class ApplicationTest : public testing::Test {
protected:
    ApplicationTest() { recorder->calls = &calls; }

    /// The calls since last asked, without those that every frame has.
    Calls TakeNotable() {
        std::erase_if(calls, [](const std::string& call) {
            return call == "start" || call == "fixed" || call == "late" || call == "routine";
        });
        return std::exchange(calls, {});
    }

    // Declared before the engine and so destroyed after it: a callback during the engine's
    // teardown still has a list to write to.
    Calls calls;
    Testing::HeadlessEngine engine;
    Ref<CallRecorder> recorder = SceneObject::Create()->AddBehaviour<CallRecorder>();
};

TEST_F(ApplicationTest, AFrameRunsItsStepsInOrder) {
    engine.Host().SetFrameTime(0.03F);
    engine.Step();
    // Of 0.03 s one 0.02 s step is taken and 0.01 s stays; the next frame has 0.04 s and takes
    // two.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("start", "fixed", "update", "late"));

    // Destruction waits for the end of the frame, so the recorder still gets its other calls
    // first.
    Destroy(recorder);
    engine.Step();
    EXPECT_THAT(calls, ElementsAre("fixed", "fixed", "update", "routine", "late", "destroy"));
}

TEST_F(ApplicationTest, LosingFocusReleasesThePointerBeforeTheCallback) {
    engine.Press({1, 1});
    engine.Host().Post(PointerMoved{{5, 5}});
    engine.Send(HostNotice::FocusLost);
    engine.Step();
    engine.Send(HostNotice::FocusGained);
    // The queued move needs a frame of its own while the pointer is held, hence the second
    // "update" before "released".
    EXPECT_THAT(TakeNotable(),
                ElementsAre("update", "update", "released", "blur", "update", "focus"));
}

TEST_F(ApplicationTest, APauseStopsTheFramesAndDropsInput) {
    engine.Send(HostNotice::Paused);
    engine.Press({1, 1});
    // A second pause in a row is not reported again, and the press before it is dropped, not kept
    // for the resumed frame.
    engine.Send(HostNotice::Paused);
    engine.Send(HostNotice::Resumed);
    engine.Step();
    EXPECT_THAT(TakeNotable(), ElementsAre("update", "pause", "resume", "update"));
    EXPECT_FALSE(Input::IsHeld());
}

TEST_F(ApplicationTest, QuittingPausesThenEndsTheSceneAndTheNextRunStartsAfresh) {
    struct Counter {
        int value = 0;
    };
    RunLocal<Counter>().value = 7;
    // Even an object kept across loads must get its "destroy" when the run ends.
    recorder->GetSceneObject()->KeepAcrossLoads();
    engine.Restart();
    EXPECT_THAT(TakeNotable(), ElementsAre("update", "pause", "destroy"));
    EXPECT_EQ(RunLocal<Counter>().value, 0);
}

TEST(Application, AFrameWithInputAllocatesNothing) {
    Testing::HeadlessEngine engine;
    const auto drag = [&] { engine.Drag({0, 0}, {100, 100}); };
    // The first drag may allocate, for example to grow buffers; the measured one repeats it
    // exactly.
    drag();
    EXPECT_EQ(Testing::AllocationsDuring(drag), 0);
    // Shows that the counter does count, without which the zero above would prove nothing.
    EXPECT_GT(Testing::AllocationsDuring([] { SceneObject::Create(); }), 0);
}

TEST(Application, TheHostSeedsTheSharedGenerator) {
    const Testing::TempFolder data;
    HeadlessHost host({.dataFolder = data.Path(),
                       .contentFolders = {ExecutableFolder() / "content"},
                       .randomSeed = 42});
    const Application application(host);
    // Holds only while starting the application draws nothing from the shared generator.
    EXPECT_EQ(Random::Value(), RandomGenerator(42).Value());
}

TEST(Application, WithoutContentItRefusesToStartAndLeavesNoTrace) {
    const Testing::TempFolder empty;
    HeadlessHost host({.dataFolder = empty.Path(), .contentFolders = {empty.Path()}});
    EXPECT_THROW(Application{host}, ContentError);
    // The failed constructor must not stay registered as the current application.
    EXPECT_THROW(Application::Current(), std::logic_error);
}

TEST(Device, PlaysHapticsOnlyWhereTheyAreSupported) {
    for (const bool supported : {false, true}) {
        Testing::HeadlessEngine engine({.supportsHaptics = supported});
        Device::PlayHaptic(HapticImpact::Heavy);
        EXPECT_EQ(engine.Host().PlayedHaptics().size(), supported ? 1 : 0);
    }
}

}  // namespace
}  // namespace Engine
