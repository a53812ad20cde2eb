/*
 * Checks small helpers against a running engine: an animation loop counter, coroutines, a scaled
 * overlay and a spring force. Each test builds its own objects in the engine the fixture provides.
 * Where time matters, the test steps the engine itself, so results depend on a known number of
 * frames.
 */
#include "engine/scene/scene.h"
#include "lib/behaviours/animation_listener.h"
#include "lib/behaviours/easy_coroutine.h"
#include "lib/physics/physics_utils.h"
#include "lib/ui/imgui_scaler.h"
#include "support/engine_test.h"
#include "support/points.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace QuarnLib::Utils;

using LibBehaviours = EngineTest;

TEST_F(LibBehaviours, AListenerReportsEachLoopOnce) {
    Animator& animator = *engine
                              .Spawn(R"({"Animator": {"states": [
        {"name": "Walk", "clip": {"loop": true, "tracks": [{"times": [0, 1], "angle": [0, 9]}]}},
        {"name": "Rest"}]}})")
                              ->GetBehaviour<Animator>();
    // Reports how often the state has passed the 0.5 mark since the last call. Going from 0.9 to
    // 2.7 crosses 1.5 and 2.5, hence 2. Leaving for Rest clears the count, so 0.6 counts again
    // afterwards.
    QuarnLib::ValueListener::AnimationListener listener(Animator::StringToHash("Walk"), 0.5F, 0);
    const std::tuple<const char*, float, int> steps[] = {{"Walk", 0.4F, 0}, {"Walk", 0.6F, 1},
                                                         {"Walk", 0.9F, 0}, {"Walk", 2.7F, 2},
                                                         {"Rest", 0, 0},    {"Walk", 0.6F, 1}};
    for (const auto& [state, time, passes] : steps) {
        animator.Play(Animator::StringToHash(state), 0, time);
        EXPECT_EQ(listener.Listen(animator), passes) << state << time;
    }
}

Routine CountFrames(int& count) {
    // The count rises on resumption after a yield, so starting the routine adds nothing. The
    // referenced int must stay alive as long as the routine is resumed.
    for (;; ++count) co_yield NextFrame{};
}

TEST_F(LibBehaviours, OnlyAKeptRoutineOutlastsASceneLoad) {
    int kept = 0;
    int dropped = 0;
    EasyCoroutine::Run(CountFrames(kept), true);
    EasyCoroutine::Run(CountFrames(dropped), false);
    Scene::Current().Unload();
    engine.Step(3);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(dropped, 0);
}

TEST_F(LibBehaviours, AnOverlayIsScaledToFitUntilItIsFinished) {
    // The smaller of the two ratios sets the scale, and the other side grows to the screen's 9:16
    // shape. A width of 450 therefore gets a height of 800, and a height of 480 gets a width of
    // 270.
    const std::pair<Vector2, Vector2> referenceAndArea[] = {{{450, 720}, {450, 800}},
                                                            {{100, 480}, {270, 480}}};
    for (const auto& [reference, expected] : referenceAndArea) {
        Vector2 area;
        const auto scaler = IMGUIScaler::Create("Test", RoundToInt(reference.x),
                                                RoundToInt(reference.y), [&](int, int) {
                                                    area = Gui::Area().Size();
                                                    // Returning true ends the overlay, after which the
                                                    // handle tests false.
                                                    return true;
                                                });
        engine.Step(2);
        EXPECT_THAT(area, IsAt(expected, 1e-3F));
        EXPECT_FALSE(scaler);
    }
}

TEST_F(LibBehaviours, ASpringPullsTowardPlaceAndSpeed) {
    const auto body = SceneObject::Create()->AddBehaviour<Rigidbody>();
    // The body rests at the origin, so x shows the pull toward the place and y the pull toward the
    // speed, both over the same divisor.
    EXPECT_THAT(PhysicsUtils::GetSpringForce(*body, {1, 0, 0}, {0, 1, 0}, 2, 1),
                IsAt(Vector3(36, 9.72F, 0) / 1.1944F, 1e-3F));
}

}  // namespace
