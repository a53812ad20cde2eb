/*
 * Checks the rules that end entities or act on them later: delayed calls, lifetimes, linked
 * destruction, leaving the view and following a parent. The tests set up a level, run a few frames
 * and look at which entities are still alive. Handles are taken before the frames that may end
 * their entities.
 */
#include "scene/level_test.h"
#include "scene/lifetime/call_later_system.h"
#include "scene/lifetime/destroy_system.h"
#include "scene/lifetime/parent_system.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::QuarnEcsIntegration;
using namespace DestroySystems;
using namespace Parent;
using Lifetime = LevelTest;

TEST_F(Lifetime, ADelayedCallComesAFrameAfterItsTimerHasRunDown) {
    Load();
    const Entity entity = NewBoundEntity();
    int calls = 0;
    entity.AddComponent(Components::CallLaterComp{
        .timer = 0.5F,
        .action = std::make_shared<std::function<void(Entity)>>([&](Entity) { ++calls; })});
    // Two frames of 0.25 bring the timer of 0.5 to zero, the call comes in the third, and the
    // fourth shows that it is not repeated.
    for (const int expected : {0, 0, 1, 1}) {
        Frame(0.25F);
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(Lifetime, AChainOfLinksEndsOneLinkAFrame) {
    Load(R"("C": {"GameObjectEntity": {}, "DestroyTogetherSerialized": {"gameObjectEntity": "B"}},
            "B": {"GameObjectEntity": {}, "DestroyTogetherSerialized": {"gameObjectEntity": "A"}},
            "A": {"GameObjectEntity": {}, "DestroyLaterSerialized": {"component": {"lifeTime": 0.25}}})");
    // The second frame takes A, whose 0.25 seconds are over, and B with it. C is linked to B and
    // goes in the third.
    for (const int left : {3, 1, 0}) {
        Frame(0.25F);
        EXPECT_EQ(GetWorld().GetNumberOfEntities(), left);
    }
}

TEST_F(Lifetime, AnEntityEndsOnceItsWholeBoxIsOutOfView) {
    Load(
        R"("Eye": {"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 5},
                    "GameObjectEntity": {}, "CameraSerialized": {"component": {"camera": "."}}},
            "Kite": {"position": [0, 5.9], "GameObjectEntity": {}, "DestroyOutOfScreenSerialized": {"component": {"boundSize": 2}}})");
    const Entity kite = EntityOf("Kite");
    engine.Step();
    ASSERT_TRUE(kite.IsAlive());
    // The view ends at y = 5 and the box reaches 1 to each side. At 5.9 its lower edge was at 4.9,
    // still in view; at 6.1 it is at 5.1.
    GetTransform(kite)->SetPosition({0, 6.1F, 0});
    engine.Step();
    EXPECT_FALSE(kite.IsAlive());
}

TEST_F(Lifetime, WithoutAMainCameraNothingIsOutOfViewAndTheOtherRulesHold) {
    Load(
        R"("Eye": {"Camera": {"enabled": false}, "GameObjectEntity": {}, "CameraSerialized": {"component": {"camera": "."}}},
            "Kite": {"position": [0, 500], "GameObjectEntity": {}, "DestroyOutOfScreenSerialized": {"component": {"boundSize": 2}}},
            "Moth": {"GameObjectEntity": {}, "DestroyLaterSerialized": {}})");
    const Entity moth = EntityOf("Moth");
    // The kite is far outside and must stay, while the moth shows that the missing camera does not
    // hold up the rule on lifetimes.
    engine.Step(2);
    EXPECT_TRUE(EntityOf("Kite").IsAlive());
    EXPECT_FALSE(moth.IsAlive());
}

TEST_F(Lifetime, FollowersKeepTheirPlaceAndEndWithTheirParent) {
    Load(R"("Cart": {"position": [1, 0], "rotation": 90, "scale": 2, "GameObjectEntity": {}})");
    const Entity rider = NewBoundEntity();
    rider.AddComponent(ParentComp{.parentEntity = EntityOf("Cart"),
                                  .localPosition = {1, 0, 0},
                                  .localRotation = Engine::Euler(0, 0, 5)});
    const Entity shadow = NewBoundEntity();
    shadow.AddComponent(
        ParentTransformComp{.parentTransform = TransformOf("Cart"), .localPosition = {0, 1, 0}});
    shadow.AddTag<ParentNoRotationSyncComp>();
    engine.Step();
    // The offset (1, 0) is doubled by the cart's scale, turned by 90 degrees to (0, 2) and added
    // to the cart's (1, 0). The angles add up to 90 + 5 = 95.
    EXPECT_THAT(GetTransform(rider)->Position(), IsAt(1, 2));
    EXPECT_THAT(GetTransform(rider)->Rotation(), IsTurned(0, 0, 95));
    // Here (0, 1) becomes (-2, 0) and lands at (-1, 0): the tag stops the shadow's own rotation,
    // not the turning of its offset.
    EXPECT_THAT(GetTransform(shadow)->Position(), IsAt(-1, 0));
    EXPECT_THAT(GetTransform(shadow)->Rotation(), IsTurned(0, 0, 0));

    EntityOf("Cart").Destroy();
    engine.Step(2);
    EXPECT_FALSE(rider.IsAlive() || shadow.IsAlive());
}

}  // namespace
}  // namespace Testing
