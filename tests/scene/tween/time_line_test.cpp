/*
 * Plays tweens on an entity and checks its object after each frame, along with the letters that
 * callbacks add to a shared string. A chain of calls describes one or more time lines, And opens
 * the next, and Start puts them on the entity as a component that is advanced frame by frame. The
 * tests cover loops, long frames, early removal, and callbacks that replace or end the animation
 * they belong to.
 */
#include "scene/level_test.h"
#include "scene/tween/tween_extensions.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::QuarnEcsIntegration;
using Quarn::Tween::Tween, Quarn::Tween::TweenRemove;
using Quarn::Tween::TweenComp;
using Quarn::Tween::Easing::Linear;
using testing::ElementsAre;
using LoopType = Quarn::Tween::TimeLine::LoopType;

class TimeLines : public LevelTest {
protected:
    TimeLines() {
        Load();
        entity = NewBoundEntity();
        transform = GetTransform(entity);
    }

    /// The object's x after each of that many quarter seconds.
    std::vector<float> Track(std::size_t frames) {
        std::vector<float> xs;
        while (xs.size() < frames) {
            Frame(0.25F);
            xs.push_back(transform->Position().x);
        }
        return xs;
    }

    std::function<void()> Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Entity entity;
    Ref<Transform> transform;
    std::string notes;
    // Over half a second this makes 2 units per frame of 0.25. These values are exact in binary,
    // so tracks can be compared without a tolerance.
    const Vector3 step{4, 0, 0};
};

TEST_F(TimeLines, PlayEachKindOfLoopExactlyToTheFrame) {
    // A pass takes two frames. If another loop follows, the frame that ends a pass already shows
    // the start of the next, hence 2, 0, 2, 4. A ping-pong counts the way there and back as one,
    // and counts of 0 and -1 are endless.
    const struct {
        LoopType type;
        int count;
        std::vector<float> xs;
        bool finishes;
    } cases[] = {
        {LoopType::None, 5, {2, 4}, true},
        {LoopType::Loop, 1, {2, 4}, true},
        {LoopType::Loop, 2, {2, 0, 2, 4}, true},
        {LoopType::Loop, 0, {2, 0, 2, 0, 2, 0}, false},
        {LoopType::PingPong, 1, {2, 4, 2, 0}, true},
        {LoopType::PingPong, 2, {2, 4, 2, 0, 2, 4, 2, 0}, true},
        {LoopType::PingPong, -1, {2, 4, 2, 0, 2, 4}, false},
    };
    for (const auto& [type, count, xs, finishes] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " x " << count);
        // Move is relative, so each case has to start from 0. An endless case leaves its component
        // behind, and the next Start has to replace it.
        transform->SetPosition(Vector3(0));
        Tween(entity, false, type, count).Move(0.5F, step, Linear).Start();
        EXPECT_EQ(Track(xs.size()), xs);
        EXPECT_TRUE(entity.HasComponent<TweenComp>()) << "it leaves a frame after the end";
        Track(1);
        EXPECT_EQ(entity.HasComponent<TweenComp>(), !finishes);
    }
}

TEST_F(TimeLines, OneLongFrameCrossesSeveralTweensAndTurns) {
    Tween(entity, false, LoopType::PingPong)
        .ScaleTo(0.25F, Vector3(3), Linear)
        .AddCallback(Note('a'))
        .Wait(0.25F)
        .AddCallback(Note('b'))
        .Move(1, step, Linear)
        .Start();
    // The scaling and the wait use 0.5 seconds, which leaves a quarter of the move, 1 of 4 units.
    Frame(0.75F);
    EXPECT_EQ(notes, "ab");
    EXPECT_THAT(transform->LocalScale(), IsAt(3, 3, 3));
    EXPECT_THAT(transform->Position(), IsAt(1, 0));

    Frame(2.75F);  // to the end, all the way back, and half a second on
    // One way takes 1.5 seconds and the clock now stands at 3.5: the turn at 1.5, the start at 3,
    // then half a second that ends exactly on b.
    EXPECT_EQ(notes,
              "ab"
              "ba"
              "ab");
    EXPECT_THAT(transform->Position(), IsAt(0, 0));
}

TEST_F(TimeLines, ACallbackAtATurnFiresTwice) {
    Tween(entity, false, LoopType::PingPong, 2)
        .AddCallback(Note('<'))
        .Wait(0.5F)
        .AddCallback(Note('>'))
        .Start();
    // The first frame ends on the turn, so > fires for both directions. The second fires < for the
    // end of one round and the start of the next; the last < has no round after it.
    for (const char* expected : {"<>>", "<<", ">>", "<", ""}) {
        Frame(0.5F);
        EXPECT_EQ(std::exchange(notes, {}), expected);
    }
}

TEST_F(TimeLines, AnEndlessLoopThatTakesNoTimeFinishes) {
    // Passes that use up no time could repeat forever within one frame, so such a loop has to end,
    // with its callback fired once.
    Tween(entity, false, LoopType::Loop)
        .AddCallback(Note('a'))
        .And(false, LoopType::PingPong)
        .And(false, LoopType::PingPong, 3)
        .And(false, LoopType::Loop)
        .Start();
    const Entity doomed = NewBoundEntity();
    Tween(doomed, false, LoopType::Loop).DestroyEntity().Start();
    Track(2);
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(entity.HasComponent<TweenComp>());
    EXPECT_FALSE(doomed.IsAlive());
}

TEST_F(TimeLines, AStepThatEndsWithTheFrameIsSeenBeforeItsEntityGoes) {
    Tween(entity).Move(0.25F, step, Linear).UnbindEntity().Start();
    // The move and the unbinding fall in the same frame, but the entity lasts until the next one,
    // so the final x can be seen.
    EXPECT_THAT(Track(1), ElementsAre(4));
    EXPECT_TRUE(entity.IsAlive());
    Track(1);
    EXPECT_FALSE(entity.IsAlive());
    EXPECT_TRUE(transform) << "unbinding leaves the object";
}

TEST_F(TimeLines, ALocalOneMovesInItsParentsSpaceAndALaterOneWins) {
    const auto parent = SceneObject::Create()->GetTransform();
    parent->SetLocalScale(Vector3(2));
    transform->SetParent(parent);
    Tween(entity, true)
        .Move(0.5F, step, Linear)
        .And()
        .Wait(0.5F)
        .MoveTo(0.5F, -step, Linear)
        .Start();
    // The first line is local, so its 2 units become 4 under the parent's scale. It would reach 8
    // next, but the later line, which is not local, writes last. That one runs from 0, where the
    // object stood at the start, to -4.
    EXPECT_THAT(Track(4), ElementsAre(4, 0, -2, -4));
}

TEST_F(TimeLines, RemovalCompletesOrStopsWhereItIs) {
    Tween(entity).Move(1, step, Linear).AddCallback(Note('a')).Start();
    Track(1);
    TweenRemove(entity, false);
    EXPECT_THAT(Track(1), ElementsAre(1));
    EXPECT_EQ(notes, "");

    Tween(entity)
        .Move(1, step, Linear)
        .AddCallback(Note('b'))
        .And(false, LoopType::Loop)
        .Wait(1)
        .Start();
    // Completing adds the whole move to the 1 already reached and drops the component without a
    // frame. The endless line beside it must not keep this going.
    TweenRemove(entity);
    EXPECT_THAT(transform->Position(), IsAt(5, 0));
    EXPECT_EQ(notes, "b");
    EXPECT_FALSE(entity.HasComponent<TweenComp>());

    Tween(entity).DestroyEntity().AddCallback(Note('c')).And().AddCallback(Note('d')).Start();
    TweenRemove(entity);
    EXPECT_FALSE(entity.IsAlive());
    EXPECT_EQ(notes, "b") << "nothing fires on an entity that is gone";
}

TEST_F(TimeLines, ACallbackMayReplaceItsOwnAnimation) {
    const auto restart = [this](Entity self) { Tween(self).Move(0.5F, step, Linear).Start(); };
    Tween(entity).AddCallback(restart).Wait(1).AddCallback(Note('a')).Start();
    // The new animation moves from the second frame on, and a never fires because its time line
    // has been replaced.
    EXPECT_THAT(Track(5), ElementsAre(0, 2, 4, 4, 4));
    EXPECT_EQ(notes, "");

    // Outside the system's iteration the component is replaced at once, under the walk.
    Tween(entity).AddCallback(restart).AddCallback(Note('b')).And().AddCallback(Note('c')).Start();
    // The old lines are walked to their end, b and c included, while the new component stays and
    // takes x from 4 to 8.
    entity.GetComponent<TweenComp>().ForceComplete(entity);
    EXPECT_EQ(notes, "bc");
    EXPECT_THAT(Track(2), ElementsAre(6, 8));
}

TEST_F(TimeLines, ACallbackMayCompleteItsOwnAnimation) {
    Tween(entity)
        .AddCallback([](Entity self) { TweenRemove(self); })
        .Move(10, step, Linear)
        .AddCallback(Note('a'))
        .Start();
    // Ten seconds of movement are done at once, and a fires a single time: the walk already under
    // way must not play the rest again.
    EXPECT_THAT(Track(1), ElementsAre(4));
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(entity.HasComponent<TweenComp>());
}

TEST_F(TimeLines, ACallbackEndsItsOwnEndlessLoopInThatFrame) {
    const std::pair<const char*, std::function<void(Entity)>> stops[] = {
        {"remove", [](Entity self) { TweenRemove(self); }},
        {"remove where it is", [](Entity self) { TweenRemove(self, false); }},
        {"complete", [](Entity self) { self.GetComponent<TweenComp>().ForceComplete(self); }},
    };
    for (const LoopType type : {LoopType::Loop, LoopType::PingPong}) {
        for (const auto& [name, stop] : stops) {
            SCOPED_TRACE(testing::Message() << name << ", " << static_cast<int>(type));
            notes.clear();
            Tween(entity, false, type)
                .Wait(0.1F)
                .AddCallback([&, stop](Entity self) {
                    notes += 's';
                    stop(self);
                })
                .AddCallback(Note('a'))
                .Start();
            Frame(1);  // time enough for many passes
            const std::string inTheFirstFrame = notes;
            Frame(1);
            // The ways of stopping may differ in whether the current pass still reaches a, so both
            // results are accepted.
            EXPECT_THAT(notes, testing::AnyOf("s", "sa")) << "the callbacks run at most once more";
            EXPECT_EQ(notes, inTheFirstFrame);
            EXPECT_FALSE(entity.HasComponent<TweenComp>());
        }
    }
}

TEST_F(TimeLines, ATweenStartedOnAnEntityThatHasJustFinishedIsKept) {
    Tween(NewBoundEntity())
        .Wait(0.5F)
        .AddCallback([this] { Tween(entity).Move(0.5F, step, Linear).Start(); })
        .Start();
    // This wait ends in the first frame and its component is due to go in the second, just when
    // the other entity's callback starts a new tween here. The removal must spare that one, which
    // moves x from the third frame.
    Tween(entity).Wait(0.25F).Start();
    EXPECT_THAT(Track(4), ElementsAre(0, 0, 2, 4));
}

TEST_F(TimeLines, OneOutlivesItsObjectAndStillEndsTheEntity) {
    Tween(entity).Move(0.5F, step, Linear).DestroyEntity().Start();
    Engine::DestroyImmediate(transform->GetSceneObject());
    // One second outlasts the move, which has no object left to act on; the chain must still reach
    // its last step.
    Frame(1);
    EXPECT_FALSE(entity.IsAlive());
}

}  // namespace
}  // namespace Testing
