/*
 * Plays tweens on objects for a given number of seconds and compares the resulting transforms with
 * values worked out by hand, in one table each for position, rotation and scale. Play is the path
 * these tables share: it builds the object, fills a chain, starts it and lets the time pass. The
 * later tests rely on TweenFactory keeping its chain between statements, so what one statement
 * leaves open or started decides what a later Start or And does. The last two author their steps
 * as scene text instead of calls.
 */
#include "engine/scene/scene.h"
#include "scene/level_test.h"
#include "scene/tween/path_tweens.h"
#include "scene/tween/tween_extensions.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::QuarnEcsIntegration;
using Quarn::Tween::Tween;
using Quarn::Tween::TweenFactory;
using Quarn::Tween::Easing::Linear, Quarn::Tween::Easing::SmoothStart2;
using Chain = std::function<void(TweenFactory&)>;

class Tweens : public LevelTest {
protected:
    Tweens() { Load(); }

    /// An object at (1, 0, 0), turned 10 degrees about z and of scale 2, that long into the chain.
    const Transform& Play(const Chain& chain, float seconds) {
        // The start pose differs from the defaults in all three parts, so a tween that ignores the
        // start value, or adds where it should multiply, gives another result. Each call makes a
        // new object, so cases do not build on each other.
        const auto object = SceneObject::Create();
        object->GetTransform()->SetPositionAndRotation({1, 0, 0}, Roll(10));
        object->GetTransform()->SetLocalScale(Vector3(2));
        TweenFactory& factory = Tween(object, GetWorld());
        chain(factory);
        factory.Start();
        Frame(seconds);
        return *object->GetTransform();
    }

    static Quaternion Roll(float degrees) { return Engine::Euler(0, 0, degrees); }

    // The segments are 3 and 1 long, unequal on purpose: progress by length and progress by
    // segment count then give different points.
    const std::vector<Vector3> corner{{0, 0, 0}, {3, 0, 0}, {3, 1, 0}};
};

TEST_F(Tweens, OfPositionFollowTheirFormulas) {
    const std::tuple<Chain, float, Vector2> cases[] = {
        {[](auto& t) {
             // SmoothStart2 squares the time: 0.5 becomes 0.25, and 1 + 4 * 0.25 = 2.
             t.Move(1, {4, 0, 0}, SmoothStart2);
         },
         0.5F,
         {2, 0}},
        {[](auto& t) {
             // The second step starts where the first ended, at (0, 2), and is half done after 1.5
             // seconds: x = 0 + 2 * 0.5 = 1.
             t.MoveTo(1, {0, 2, 0}, Linear).Move(1, {2, 0, 0}, Linear);
         },
         1.5F,
         {1, 2}},
        {[](auto& t) {
             // A punch goes out and back within its duration. The expected height fits 4t(1 - t):
             // at a quarter of the time that is 0.75, and 0.75 * 4 = 3.
             t.PunchMove(1, {0, 4, 0}, Linear);
         },
         0.25F,
         {1, 3}},
        {[](auto& t) {
             t.Jump(1, {0, 4, 0});
         },
         0.25F,
         {1, 3}},
        {[](auto& t) {
             // Half way, x is midway between 1 and 5, while the jump is at its full height of 4.
             t.JumpTo(1, {5, 0, 0}, {0, 4, 0});
         },
         0.5F,
         {3, 4}},
        {[&](auto& t) { t.FollowPath(1, corner, Linear); }, 0.875F, {3, 0.5F}},
        {[&](auto& t) {
             // The path's points are world positions, not offsets from the object: it ends at (3,
             // 1), and the move that follows adds 1 to x.
             t.FollowPath(1, corner, Linear).Move(1, {1, 0, 0}, Linear);
         },
         2,
         {4, 1}},
        {[](auto& t) {
             // At half time the four points weigh 1, 3, 3 and 1 eighths: x = (3 * 4 + 4) / 8 = 2
             // and y = (3 * 4 + 3 * 4) / 8 = 3.
             t.FollowBezierPath(1, {0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}, Linear);
         },
         0.5F,
         {2, 3}},
        {[](auto& t) { t.ShakePosition(1, 2, 3); }, 1, {1, 0}},
    };
    for (const auto& [chain, seconds, at] : cases)
        EXPECT_THAT(Play(chain, seconds).Position(), IsAt(at.x, at.y));
}

TEST_F(Tweens, OfRotationFollowTheirFormulas) {
    // Angles add to the starting 10 degrees. The turn of 720 is given as a number because a
    // quaternion cannot hold more than a full turn: 0.375 * 720 + 10 = 280. A swing reaches its
    // amount at a quarter of the time and the opposite at three quarters, so 30 gives 40 and then
    // -20. The first shake expects 10 - 18, where 18 is 32 * 0.75 * 0.75.
    const std::tuple<Chain, float, float> cases[] = {
        {[](auto& t) { t.Rotate(1, Roll(80), Linear); }, 0.5F, 50},
        {[](auto& t) { t.RotateTo(1, Roll(50), SmoothStart2); }, 0.5F, 20},
        {[](auto& t) { t.Rotate(1, 720, Engine::Axis::forward, Linear); }, 0.375F, 280},
        {[](auto& t) { t.Swing(1, Roll(30)); }, 0.25F, 40},
        {[](auto& t) { t.Swing(1, Roll(30)); }, 0.75F, -20},
        {[](auto& t) { t.Swing(1, Roll(30), Linear); }, 0.875F, -5},
        {[](auto& t) { t.ShakeRotation(1, Roll(32), 1); }, 0.25F, -8},
        {[](auto& t) { t.ShakeRotation(1, Roll(32), 3); }, 1, 10},
        {[&](auto& t) { t.FollowPathAndRotate(1, corner, Engine::Axis::up, Linear); }, 0.5F, 10},
    };
    for (const auto& [chain, seconds, roll] : cases)
        EXPECT_THAT(Play(chain, seconds).Rotation(), IsTurned(0, 0, roll));
}

TEST_F(Tweens, OfScaleFollowTheirFormulas) {
    // Scale multiplies: 2 grows toward 2 * 3 = 6 and is 4 half way, while ScaleTo heads for 3
    // itself and is at 2.5. The punch peaks at 6 and has covered three quarters of that at 0.25: 2
    // + 4 * 0.75 = 5.
    const std::tuple<Chain, float, float> cases[] = {
        {[](auto& t) { t.Scale(1, Vector3(3), Linear); }, 0.5F, 4},
        {[](auto& t) { t.ScaleTo(1, Vector3(3), Linear); }, 0.5F, 2.5F},
        {[](auto& t) { t.PunchScale(1, Vector3(3), Linear); }, 0.25F, 5},
        {[](auto& t) { t.ShakeScale(1, 0.5F, 0.5F); }, 0.125F, 2.5F},
        {[](auto& t) { t.ShakeScale(1, 0.5F, 0.9F); }, 1, 2},
    };
    for (const auto& [chain, seconds, scale] : cases)
        EXPECT_THAT(Play(chain, seconds).LocalScale(), IsAt(scale, scale, scale));
}

TEST_F(Tweens, AShakeStraysByTheGivenDistances) {
    for (int i = 0; i < 20; ++i) {
        const Vector3 position = Play([](auto& t) { t.ShakePosition(1, 2, 3); }, 0.5F).Position();
        // A distance between 2 and 3 is the same as 2.5 give or take 0.5; the extra 0.001 allows
        // for rounding. Only the distance is checked, as the direction is not fixed.
        EXPECT_NEAR(Engine::Distance(position, Vector3(1, 0, 0)), 2.5F, 0.501F);
    }
}

// Both segments are 4 long, so nTime 0.25 is the middle of the first one, where the turn begins.
// At 0.375 half of the remaining stretch is done, hence 45 of the 90 degrees.
TEST_F(Tweens, APathTurnsTowardItsNextSegmentFromHalfWay) {
    FollowAndRotatePathTween tween({{0, 0, 0}, {0, 0, 4}, {4, 0, 4}}, Engine::Axis::up, Linear);
    for (const auto& [nTime, yaw] :
         {std::pair{0.25F, 0.0F}, {0.375F, 45.0F}, {0.75F, 90.0F}, {1.0F, 90.0F}}) {
        // The position half must be updated first. The rotation half is passed 0 each time and
        // still gives the angle for nTime, so it works from what the position update left behind.
        static_cast<Quarn::Tween::IPositionTween&>(tween).Update(nTime);
        EXPECT_THAT(static_cast<Quarn::Tween::IRotationTween&>(tween).Update(0),
                    IsTurned(0, yaw, 0))
            << nTime;
    }
}

TEST_F(Tweens, AChainLeftOpenGoesToTheNextEntity) {
    EXPECT_THROW(TweenFactory::Instance().Wait(1), std::logic_error);
    const Entity first = NewBoundEntity();
    Tween(first).MoveTo(1, {0, 7, 0}, Linear);
    // Play adds no step of its own, so the move to (0, 7) can only come from the chain opened for
    // the other entity.
    EXPECT_THAT(Play([](auto&) {}, 1).Position(), IsAt(0, 7));
    EXPECT_THAT(GetTransform(first)->Position(), IsAt(0, 0));
}

TEST_F(Tweens, AStartWithoutALiveEntityIsRefusedAndDropsItsChain) {
    using Quarn::Tween::TweenComp;
    EXPECT_THROW(TweenFactory::Instance().Start(), std::logic_error) << "no chain was ever opened";
    const Entity gone = NewBoundEntity();
    Tween(gone).Wait(1).Start();
    gone.Destroy();
    const Entity heir = NewBoundEntity();
    // Without the reused slot the test would prove little: a factory that compared slots alone
    // would take heir for the destroyed entity.
    ASSERT_EQ(heir.id.idx, gone.id.idx) << "the slot is taken again";
    EXPECT_THROW(TweenFactory::Instance().Start(), std::logic_error);
    EXPECT_FALSE(heir.HasComponent<TweenComp>());

    Tween(heir).Wait(0.1F).DestroyEntity();
    heir.Destroy();
    EXPECT_THROW(TweenFactory::Instance().Start(), std::logic_error);
    const Entity next = NewBoundEntity();
    Tween(next).Wait(0.2F).Start();
    // A leftover chain would pass to this entity, as an open chain does, and destroy it after 0.1
    // seconds, before the check at 0.15.
    EXPECT_EQ(next.GetComponent<TweenComp>().timeLines->size(), 1);
    Frame(0.15F);
    EXPECT_TRUE(next.IsAlive()) << "the refused chain's destruction went nowhere";
}

// The world that a chain's entity lived in is freed with its level; the refusal must not read it.
TEST_F(Tweens, AChainWhoseLevelHasEndedIsRefusedWithoutReadingItsWorld) {
    using Quarn::Tween::TweenComp;
    Tween(NewBoundEntity()).Wait(1).Start();
    Load();
    const Entity heirs[] = {NewBoundEntity(), NewBoundEntity()};
    EXPECT_THROW(TweenFactory::Instance().Start(), std::logic_error);
    // An id from the ended level could match an entity of the new one, so none of the fresh
    // entities may have received the animation.
    for (const Entity heir : heirs) EXPECT_FALSE(heir.HasComponent<TweenComp>()) << heir.ToString();

    Tween(heirs[0]).Wait(0.1F).DestroyEntity();
    Load();
    EXPECT_THROW(TweenFactory::Instance().Start(), std::logic_error) << "a chain left open";
    const Entity next = NewBoundEntity();
    Tween(next).Wait(0.2F).Start();
    EXPECT_EQ(next.GetComponent<TweenComp>().timeLines->size(), 1);
    Frame(0.15F);
    EXPECT_TRUE(next.IsAlive()) << "the refused chain's destruction went nowhere";

    // A further timeline for a chain whose level has ended, started or left open.
    Tween(NewBoundEntity()).Wait(1).Start();
    Load();
    EXPECT_THROW(TweenFactory::Instance().And(), std::logic_error) << "after a Start";
    Tween(NewBoundEntity()).Wait(1);
    Load();
    // The refusal also discards the open chain, which is why the Start below has nothing to work
    // on.
    EXPECT_THROW(TweenFactory::Instance().And(), std::logic_error) << "a chain left open";
    EXPECT_THROW(TweenFactory::Instance().Start(), std::logic_error) << "nothing is left of it";
}

TEST_F(Tweens, ASecondStartStopsTheEntitysAnimation) {
    using Quarn::Tween::TweenComp;
    const Entity mover = NewBoundEntity();
    Tween(mover).MoveTo(1, {0, 8, 0}, Linear).Start();
    Frame(0.5F);
    // The factory still points at mover but holds no new steps, so this Start replaces the running
    // timelines with none. The move stops at half of 8, which is 4, and stays there.
    TweenFactory::Instance().Start();
    ASSERT_TRUE(mover.HasComponent<TweenComp>());
    EXPECT_TRUE(mover.GetComponent<TweenComp>().timeLines->empty());
    Frame(0.5F);
    EXPECT_FALSE(mover.HasComponent<TweenComp>()) << "an empty one goes in the next update";
    Frame(0.5F);
    EXPECT_THAT(GetTransform(mover)->Position(), IsAt(0, 4));
}

TEST_F(Tweens, EveryKindOfStepCanBeAuthored) {
    // Written before the level is loaded, so that the prefab's name can be found when the steps
    // are read.
    engine.WriteContent("spark.json", R"({"GameObjectEntity": {}})");
    Load(
        R"("Lamp": {"position": [5, 0], "scale": 2, "GameObjectEntity": {}, "TweenSerialized": {"timeLineDataList": [
        {"tweens": [{"type": "MoveTD", "duration": 1, "movement": [0, 4], "easingFunction": "SmoothStart2"},
                    {"type": "MoveToTD", "duration": 1, "targetPos": [10, 0]},
                    {"type": "Wait", "duration": 2},
                    {"type": "SpawnLocalTD", "entityPrefab": "spark.json", "localPos": [1, 0], "localRotation": [0, 0, 5]}]},
        {"tweens": [{"type": "ScaleTD", "duration": 1, "scale": 3},
                    {"type": "ScaleToTD", "duration": 1, "targetScale": 3}]},
        {"tweens": [{"type": "RotateTD", "duration": 0.5, "rotationAmount": [90, 0, 0]},
                    {"type": "RotateAxisTD", "duration": 1, "angle": 90, "axis": [0, 1, 0]},
                    {"type": "RotateToTD", "duration": 0.5, "targetRotation": [0, 0, 90]},
                    {"type": "SwingTD", "duration": 1, "amount": [0, 0, 20]}]}]}})");
    const Transform& lamp = *TransformOf("Lamp");
    Frame(0.5F);
    EXPECT_THAT(lamp.Position(), IsAt(5, 1));
    EXPECT_THAT(lamp.LocalScale(), IsAt(4, 4, 4));
    Frame(1);
    // The three timelines run side by side. At 1.5 seconds the first is half way from (5, 4) to
    // (10, 0).
    EXPECT_THAT(lamp.Position(), IsAt(7.5F, 2));
    EXPECT_THAT(lamp.Up(), IsAt(0, 0, 1)) << "the axis is the object's own";
    EXPECT_THAT(lamp.Forward(), IsAt(1, 0, 0));
    Frame(0.75F);
    // At 2.25 seconds the swing is a quarter through and at its full 20 degrees, on top of the 90
    // reached before it.
    EXPECT_THAT(lamp.Rotation(), IsTurned(0, 0, 110));
    Frame(1);
    EXPECT_FALSE(Engine::FindObject("spark"));
    Frame(1);
    // The spawn is due after 1 + 1 + 2 = 4 seconds. By then the lamp is at (10, 0), turned 90
    // degrees and of scale 3, so the local (1, 0) becomes (0, 3) in the world, and the local 5
    // degrees make 95.
    EXPECT_THAT(TransformOf("spark")->Position(), IsAt(10, 3));
    EXPECT_THAT(TransformOf("spark")->Rotation(), IsTurned(0, 0, 95));
}

TEST_F(Tweens, AnAuthoredCurveThatDoesNotExistIsReported) {
    const auto object =
        engine.Spawn(R"({"GameObjectEntity": {}, "TweenSerialized": {"timeLineDataList": [
        {"tweens": [{"type": "MoveTD", "easingFunction": 23}]}]}})");
    const Entity entity = GameObjectEntity::CreateEntity(GetWorld(), object);
    EXPECT_FALSE(entity.HasComponent<Quarn::Tween::TweenComp>());
    // Taking the errors also empties the log; any still there at the end would fail the test.
    EXPECT_THAT(engine.TakeErrors(),
                testing::ElementsAre(testing::EndsWith(": TweenSerialized: timeLineDataList[0]"
                                                       ".tweens[0].easingFunction: no easing "
                                                       "curve has the number 23")));
}

}  // namespace
}  // namespace Testing
