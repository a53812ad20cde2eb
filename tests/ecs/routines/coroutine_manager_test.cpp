/*
 * Drives a coroutine manager pass by pass and checks when routines are stepped, resumed, stopped
 * and dropped. Starting a routine runs none of it; its first step comes with an update. Several
 * tests start routines that add a letter to a shared trace, so the string of a pass shows who ran
 * and in which order.
 */
#include "ecs/routines/coroutine_manager.h"

#include <cmath>

#include "ecs/routines/wait.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace QuarnLib::Coroutines {
namespace {

using RoutineExtensions::IsRunning;
using RoutineExtensions::Stop;

Sequence WaitingFor(Sequence wait) {
    co_yield std::move(wait);
}

/// Runs the action in each of its steps.
Sequence Doing(std::function<void()> action, int steps) {
    // The action runs `steps` times with a yield between two runs, so a routine of one step ends
    // in its first pass.
    for (action(); --steps > 0; action()) co_yield nullptr;
}

class Routines : public Testing::EngineTest {
protected:
    Routine StartNoting(
        char letter, int steps, const std::function<void()>& action = [] {}) {
        // The action is captured by copy, since the default argument is a temporary that is gone
        // before the first pass.
        return manager.StartCoroutine(Doing(
            [=, this] {
                trace += letter;
                action();
            },
            steps));
    }

    std::string Pass() {
        manager.Update();
        return std::exchange(trace, {});
    }

    /// How many passes of a quarter second after yielding the wait a routine goes on.
    int PassesToResume(Sequence wait) {
        manager.StartCoroutine(WaitingFor(std::move(wait)));
        // The first update only reaches the yield and is not counted, hence -1; the bound of 100
        // ends the loop for a wait that never does.
        int passes = -1;
        for (; manager.Running() && passes < 100; ++passes) {
            Engine::Time::BeginFrame(0.25F);
            manager.Update();
        }
        return passes;
    }

    CoroutineManager manager;
    std::string trace;
};

TEST_F(Routines, ResumeInThePassInWhichTheirWaitEnds) {
    // One second is four frames of 0.25 and one pass more, 5; 0.1 still costs a whole frame,
    // giving 2; zero, negative and NaN resume in the next pass.
    for (const auto& [time, passes] : {std::pair{1.0F, 5}, {0.1F, 2}, {0, 1}, {-1, 1}, {NAN, 1}}) {
        EXPECT_EQ(PassesToResume(Wait::Seconds(time)), passes) << time;
    }
    for (const auto& [frames, passes] : {std::pair{2, 3}, {0, 1}, {-3, 1}}) {
        EXPECT_EQ(PassesToResume(Wait::EndOfFrame(frames)), passes) << frames;
    }
    int asked = 0;
    EXPECT_EQ(PassesToResume(Wait::Until([&] { return ++asked == 3; })), 3);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(PassesToResume(WaitingFor(Wait::Seconds(0))), 2);
}

TEST_F(Routines, CanWaitForAPress) {
    Sequence wait = Wait::MouseInputDown();
    engine.Step();
    EXPECT_TRUE(wait.Step());
    EXPECT_EQ(std::any_cast<int>(wait.PlainValue()), 0);
    engine.Press({10, 10});
    EXPECT_FALSE(wait.Step());
}

TEST_F(Routines, StepInOrderAndIncludeThoseStartedInThePass) {
    const Routine first = StartNoting('a', 1, [&] { StartNoting('d', 2); });
    StartNoting('b', 1);
    StartNoting('c', 2);
    EXPECT_TRUE(IsRunning(first));
    EXPECT_EQ(Pass(), "abcd");
    EXPECT_FALSE(IsRunning(first));
    Stop(first);
    EXPECT_EQ(manager.Count(), 2);
    EXPECT_EQ(Pass(), "cd");
    EXPECT_FALSE(manager.Running());
}

TEST_F(Routines, MayBeStoppedFromInsideThePass) {
    const std::tuple<std::size_t, const char*, const char*> cases[] = {
        {0, "abcd", "bcd"}, {1, "abcd", "acd"}, {2, "abd", "abd"}, {4, "ab", ""}};
    for (const auto& [victim, firstPass, secondPass] : cases) {
        std::vector<Routine> all;
        // Index 4 lies past the four routines and means StopAll. Stopped by b before its turn, c
        // already misses the first pass.
        const auto stop = [&, at = victim] { at < all.size() ? Stop(all[at]) : manager.StopAll(); };
        all = {StartNoting('a', 2), StartNoting('b', 2, stop), StartNoting('c', 2),
               StartNoting('d', 2)};
        EXPECT_EQ(Pass(), firstPass);
        EXPECT_EQ(Pass(), secondPass);
    }
}

TEST_F(Routines, AFailureEndsThePassAndTheFailingRoutine) {
    StartNoting('a', 5, [] { throw std::runtime_error("failed"); });
    StartNoting('b', 5);
    EXPECT_THROW(manager.Update(), std::runtime_error);
    EXPECT_EQ(manager.Count(), 2);
    // The `a` was noted before the throw in the failed pass, which never got to b; this pass adds
    // only the `b`.
    EXPECT_EQ(Pass(), "ab");
    EXPECT_EQ(manager.Count(), 1);
}

TEST_F(Routines, AHandleMayOutliveItsManager) {
    const Routine routine = std::make_unique<CoroutineManager>()->StartCoroutine(Wait::Seconds(1));
    EXPECT_FALSE(IsRunning(routine));
    Stop(routine);
}

}  // namespace
}  // namespace QuarnLib::Coroutines
