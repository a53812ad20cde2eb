/*
 * Tests how a follower camera is posed by the different kinds of target. Each scene holds a camera
 * and one target whose keys the test supplies; the test moves the target, runs frames of chosen
 * length and checks the camera's position and rotation. The lengths are picked so that the result
 * can be worked out by hand from the speeds. The last tests cover authoring: defaults, gizmos and
 * the commands that copy a pose.
 */
#include "engine/render/debug_lines.h"
#include "engine/scene/authoring.h"
#include "scene/camera/cam_target_serialized.h"
#include "scene/camera/camera_comp.h"
#include "scene/level_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::QuarnEcsIntegration;
using namespace CameraSystems;
using testing::ElementsAre;

class CameraRig : public LevelTest {
protected:
    /// A follower camera at the origin, and a target with these keys.
    void LoadWithTarget(const std::string& target, const std::string& camera = R"({"aspect": 1})") {
        // The target's keys are spliced in after a comma, so they must be at least one complete
        // JSON pair; the camera must be a whole object.
        Load(R"("Eye": {"Camera": )" + camera +
             R"(, "GameObjectEntity": {}, "FollowerCameraSerialized": {},
                        "CameraSerialized": {"component": {"camera": "."}}},
                "Target": {"GameObjectEntity": {}, )" +
             target + "}");
        // A frame of no length lets the systems place the camera at the start without using up any
        // time.
        Frame(0);
    }

    static Transform& Eye() { return *TransformOf("Eye"); }
    static Transform& Target() { return *TransformOf("Target"); }
};

TEST_F(CameraRig, KeepsItsWorldOffsetFromAFollowTarget) {
    LoadWithTarget(
        R"("position": [1, 0], "rotation": [0, 90, 0], "CamTargetFollowSerialized": {"component":
        {"camInitLocalPos": [0, 0, -5], "camMinSpeed": 2, "camExtraSpeedFromDistanceMultiplier": 1}})");
    // The target's turn of 90 degrees carries the offset (0, 0, -5) to (-5, 0, 0), which added to
    // x = 1 gives -4.
    EXPECT_THAT(Eye().Position(), IsAt(-4, 0));

    // The target also loses its rotation here, yet the goal becomes (-4, 10): the offset found at
    // the start is kept in world space and does not turn along.
    Target().SetPositionAndRotation({1, 10, 0}, {});
    Frame(0.25F);
    EXPECT_THAT(Eye().Position(), IsAt(-4, 3)) << "2 + 10 units a second";
    // 7 units remain, and the speed of 2 + 7 would cover 9 in this second, so the camera must stop
    // at the goal and not overshoot.
    Frame(1);
    EXPECT_THAT(Eye().Position(), IsAt(-4, 10));
    EXPECT_THAT(Eye().Rotation(), IsTurned(0, 90, 0));
}

TEST_F(CameraRig, SwingsRoundWithAFollowLookTarget) {
    LoadWithTarget(
        R"("CamTargetFollowLookSerialized": {"component": {"camLocalPos": [0, 0, -5], "camMinSpeed": 100,
        "camMinRotationSpeed": 1.1, "camExtraRotationSpeedDistanceMultiplier": 0.01}})");
    Target().SetEulerAngles({0, 90, 0});
    Frame(0.25F);
    // At 100 units a second the frame allows 25, more than the distance of about 7, so the
    // position arrives at once while the rotation is only halfway.
    EXPECT_THAT(Eye().Position(), IsAt(-5, 0));
    EXPECT_THAT(Eye().Rotation(), IsTurned(0, 45, 0)) << "(1.1 + 0.9) / 4 of the way";
}

TEST_F(CameraRig, TurnsOnTheSpotToALookTarget) {
    LoadWithTarget(
        R"("position": [-3, 0, 3], "CamTargetLookSerialized": {"component": {"camMinRotationSpeed": 250}})");
    EXPECT_THAT(Eye().Rotation(), IsTurned(0, 0, 0)) << "no time has passed";
    Frame(0.1F);
    // From the origin, (-3, 0, 3) lies 45 degrees to the left of straight ahead.
    EXPECT_THAT(Eye().Rotation(), IsTurned(0, -45, 0));
    EXPECT_THAT(Eye().Position(), IsAt(0, 0));
}

TEST_F(CameraRig, PassesOverATargetWhoseObjectIsGone) {
    LoadWithTarget(R"("position": [-3, 0, 3])");
    // This entity has a transform component but no scene object. It is the only camera target, as
    // the one in the scene text has no such component, so a camera that used it would turn.
    GetWorld().NewEntity().AddComponents(std::array<ComponentValue, 2>{
        TransformComp(), CamTargetLookComp{.camMinRotationSpeed = 250}});
    Frame(0.1F);
    EXPECT_THAT(engine.Log().Texts(Engine::LogLevel::Error), ElementsAre());
    EXPECT_THAT(Eye().Rotation(), IsTurned(0, 0, 0));
}

TEST_F(CameraRig, BacksAwayJustFarEnoughToSeeABox) {
    // The boxes are flat, 1 ahead of the camera, whose half angle is 45 degrees upward.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"[1, 1, 0]", R"({"fieldOfView": 90, "aspect": 1})", 0},
        {"[1, 8, 0]", R"({"fieldOfView": 90, "aspect": 0.5})", -3},
        {"[8, 1, 0]", R"({"fieldOfView": 90, "aspect": 0.5})", -7},
        {"[80, 1, 0]", R"({"orthographic": true})", 0},
    };
    for (const auto& [size, camera, z] : cases) {
        LoadWithTarget(R"("CamTargetSeeSerialized": {"component": {"offset": [0, 0, 1], "size": )" +
                           std::string(size) + "}}",
                       camera);
        EXPECT_THAT(Eye().Position(), IsAt(0, 0, z)) << size;
    }
}

TEST_F(CameraRig, AResetGivesTheAuthoringDefaultsAndABinding) {
    const auto object =
        engine.Spawn(R"({"CamTargetFollowSerialized": {}, "CamTargetFollowLookSerialized": {},
                                         "CamTargetLookSerialized": {}, "CamTargetSeeSerialized": {}})");
    Engine::Authoring::Reset(object);
    // The four components share one binding instead of adding one each.
    EXPECT_EQ(object->GetBehaviours<GameObjectEntity>().size(), 1U);
    const auto& follow = object->GetBehaviour<CamTargetFollowSerialized>()->component;
    EXPECT_THAT(follow.camInitLocalPos, IsAt(0, 8.5F, -15));
    EXPECT_EQ(follow.camInitLocalRotation, Quaternion());
    EXPECT_THAT(object->GetBehaviour<CamTargetFollowLookSerialized>()->component.camLocalRotation,
                IsTurned(28, 0, 0));
    EXPECT_EQ(object->GetBehaviour<CamTargetLookSerialized>()->component.camMinRotationSpeed, 250);

    Engine::Authoring::DrawGizmos(object);
    // Twelve lines are the edges of a box. The absolute value makes the next check hold whichever
    // corner the first edge starts from.
    ASSERT_EQ(Engine::DebugLines::All().size(), 12U);
    EXPECT_THAT(glm::abs(Engine::DebugLines::All()[0].start), IsAt(0.5F, 0.5F, 0.5F));
}

TEST_F(CameraRig, TheCommandsTakeThePoseFromTheFollower) {
    // No camera exists yet, so the command can only report an error.
    const auto loose = engine.Spawn(R"({"CamTargetFollowSerialized": {}})");
    loose->GetBehaviour<CamTargetFollowSerialized>()->UpdateLocalPosAndRot();
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("There is no follower camera in scene"));

    LoadWithTarget(R"("position": [1, 0], "CamTargetFollowSerialized": {},
                      "CamTargetFollowLookSerialized": {"component": {"camLocalPos": [0, 9]}})");
    // The target stands unturned at (1, 0, 0), so the camera's local position is (0, 2, 3).
    Eye().SetPosition({1, 2, 3});
    auto& follow = BehaviourOf<CamTargetFollowSerialized>("Target");
    follow.UpdateLocalPosAndRot();
    EXPECT_THAT(follow.component.camInitLocalPos, IsAt(0, 2, 3));
    EXPECT_EQ(engine.Log().Texts(Engine::LogLevel::Warning).size(), 1U) << "of the multiplier of 0";

    auto& followLook = BehaviourOf<CamTargetFollowLookSerialized>("Target");
    // Refers to the component on the entity, which is separate from the authored one on the
    // behaviour.
    const auto& live = EntityOf("Target").GetComponent<CamTargetFollowLookComp>();
    followLook.useTransform = true;
    followLook.UpdateLocalPosAndRot();
    EXPECT_THAT(live.camLocalPos, IsAt(0, 2, 3));
    // Without the transform as source, the authored (0, 9) is written to the entity again, which
    // shows that the step before left the authored value alone.
    followLook.useTransform = false;
    followLook.UpdateLocalPosAndRot();
    EXPECT_THAT(live.camLocalPos, IsAt(0, 9));
}

}  // namespace
}  // namespace Testing
