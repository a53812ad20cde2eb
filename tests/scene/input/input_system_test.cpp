/*
 * Plays pointer presses, moves and releases on a simulated screen and checks what the input system
 * writes into listener components. The fixture puts a listener called Ear beside a camera and a
 * canvas. A frame turns the pointer's state into the listener's input data and the joystick's
 * output, which the tests read straight afterwards. One test replaces the engine's pointer with a
 * handler of its own, in a world built without a scene.
 */
#include "scene/input/input_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "scene/level_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::QuarnEcsIntegration;
using namespace Input;

class Pointer : public LevelTest {
protected:
    /// A listener, and a canvas with these objects, on which a unit is half a pixel.
    void LoadCanvas(const std::string& objects) {
        Load(
            R"("Ear": {"GameObjectEntity": {}, "InputListenerSerialized": {}, "JoystickListenerSerialized": {}},
                "Eye": {"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 4.8}},
                "Screen": {"rect": {}, "Canvas": {}, "children": {)" +
            objects + "}}");
        engine.Step();
    }

    /// A joystick in the middle of the screen, with a radius of 50 pixels.
    static std::string Stick(const std::string& name, const std::string& type) {
        return '"' + name + R"(": {"rect": {}, "GameObjectEntity": {},
            "JoystickSerialized": {"knobContainerContainer": ".", "knobContainer": "./Base", "knob": "./Base/Cap", "joystickType": ")" +
               type + R"("},
            "children": {"Base": {"rect": {"sizeDelta": 200}, "children": {"Cap": {"rect": {}}}}}})";
    }

    // This is a copy taken at the call, so it has to be fetched again after a frame to show the
    // new state.
    static InputData Heard() { return EntityOf("Ear").GetComponent<InputListenerComp>().input; }
    static JoystickListenerComp Listener() {
        return EntityOf("Ear").GetComponent<JoystickListenerComp>();
    }
    static JoystickInputData Output() { return Listener().inputs->at(0); }

    // Half of a 540 by 960 screen. The camera shows 2 * 4.8 = 9.6 units over those 960 pixels, so
    // 100 pixels make one unit of the world.
    const Vector2 middle{270, 480};
};

TEST_F(Pointer, ATouchIsFollowedFromPressToRelease) {
    LoadCanvas(R"("Panel": {"rect": {"sizeDelta": 100}, "Image": {"pointerTarget": true}})");
    // The press lands off the panel, which reaches only 25 pixels from the middle. Press, move and
    // release each run a frame themselves.
    engine.Press(middle - Vector2(128, 64));
    EXPECT_TRUE(Heard().isFingerDownThisFrameNoUI());
    EXPECT_EQ(Heard().deltaMovementInch, Vector2(0));
    EXPECT_FLOAT_EQ(Heard().inputDuration, 1.0F / 60);

    engine.MoveTo(middle - Vector2(0, 64));
    engine.MoveTo(middle);
    // The delta covers the last move alone, 64 / 128 = 0.5 inch, while the total runs from the
    // press: (128, 64) / 128 = (1, 0.5).
    EXPECT_EQ(Heard().deltaMovementInch, Vector2(0, 0.5F)) << "128 dots to the inch are assumed";
    EXPECT_EQ(Heard().totalDeltaMovementInInc, Vector2(1, 0.5F));
    // The pointer is over the panel by now, but the touch began off the UI and still counts as
    // such.
    EXPECT_TRUE(Heard().isOnUI && Heard().isFingerDownNoUI && !Heard().isFingerDownThisFrame);
    EXPECT_THAT(Heard().InputRayAtZ(0), IsAt(0, 0));
    // A distance of -2 along forward puts the plane at z = 2. The start ray stays at the press,
    // 128 and 64 pixels or 1.28 and 0.64 units off the middle.
    EXPECT_THAT(Heard().InputStartRayAtPlane({Engine::Axis::forward, -2.0F}),
                IsAt(-1.28F, -0.64F, 2));

    engine.Release();
    EXPECT_TRUE(Heard().isFingerUpThisFrame && !Heard().isFingerDown && !Heard().isFingerDownNoUI);
    engine.Step();
    EXPECT_FALSE(Heard().isFingerUpThisFrame);
}

TEST_F(Pointer, AnEventSystemIsMadeOnlyWhereThereIsNone) {
    Load();
    EXPECT_TRUE(Engine::FindObject("EventSystem - Created by InputSystem"));
    Load(R"("Events": {"EventSystem": {}})");
    // A count of one shows that the scene's own event system got no companion and that the one
    // made for the level before is gone.
    EXPECT_EQ(Engine::FindBehaviours<Engine::EventSystem>().size(), 1U);
}

/// Reports a press and its release in one frame, and spells out what it is asked.
class FlickHandler final : public IInputHandler {
public:
    bool InputOnUI() override { return Answer('U', false); }
    bool FingerDownThisFrame() override { return Answer('P', true); }
    Vector3 FingerScreenPos() override { return Answer('x', Vector3(5)); }
    bool FingerDown() override { return Answer('H', true); }
    bool IsFingerUpThisFrame() override { return Answer('R', true); }

    std::string asked;

private:
    // Notes the question as it is asked, so the order of the letters is the order of the calls.
    template <class T>
    T Answer(char question, T answer) {
        asked += question;
        return answer;
    }

    ENGINE_DESCRIBE(FlickHandler, (IInputHandler))
};

TEST_F(Pointer, AnInjectedSourceReplacesTheEngines) {
    World world(4);
    Ecs::SystemManager manager(world);
    const auto handler = std::make_shared<FlickHandler>();
    manager.AddSystem<InputSystem>();
    manager.Inject(handler);
    manager.HandleInjections();
    const Entity listener = world.NewEntity();
    listener.AddComponent<InputListenerComp>();
    manager.Awake();
    manager.Update();

    // The position is asked for twice, after the press and after the held state. An added, dropped
    // or moved question changes the string.
    EXPECT_EQ(handler->asked, "UPxHxR");
    const InputData& input = listener.GetComponent<InputListenerComp>().input;
    // Press and release both survive sharing a frame, but the release overrides the handler's
    // answer that the finger is still down.
    EXPECT_TRUE(input.isFingerDownThisFrame && input.isFingerUpThisFrame);
    EXPECT_FALSE(input.isFingerDown || input.isFingerDownNoUI);
}

TEST_F(Pointer, AStaticJoystickGivesAngleAndDirection) {
    LoadCanvas(Stick("Stick", "Static"));
    engine.Press(middle + Vector2(60, 0));
    EXPECT_FALSE(Output().inputStarted) << "outside its base";
    engine.Release();

    engine.Press(middle);
    EXPECT_TRUE(Output().inputStartedThisFrame);
    // Angles run clockwise from up, and lengths are shares of the 50 pixel radius: 25 pixels to
    // the right give 90 degrees and 0.5, while 200 to the left are cut to -1.
    const std::tuple<Vector2, float, Vector2> cases[] = {{{25, 0}, 90, {0.5F, 0}},
                                                         {{-200, 0}, -90, {-1, 0}},
                                                         {{0, -50}, -180, {0, -1}},
                                                         {{0, 0}, 0, {0, 0}}};
    for (const auto& [offset, angle, direction] : cases) {
        engine.MoveTo(middle + offset);
        EXPECT_NEAR(Output().inputAngle, angle, 0.01F);
        EXPECT_THAT(Output().MovementDir(Engine::Axis::forward), IsAt(direction.x, 0, direction.y));
        // The knob moves in canvas units, where the radius is 100, so a direction of 0.5 puts it
        // at 50.
        EXPECT_THAT(TransformOf("Cap")->LocalPosition(),
                    IsAt(100 * direction.x, 100 * direction.y));
    }
    engine.Release();
    // The whole record is compared, so the angle and the started flags must be back at their
    // defaults.
    EXPECT_EQ(Output(),
              (JoystickInputData{.inputEndedThisFrame = true, .inputEndedByFingerUp = true}));
}

TEST_F(Pointer, ADynamicJoystickAppearsUnderThePressAndAFloatingOneTrails) {
    // The pointer goes from x 100 to 300. A dynamic base stays at the press, and a floating one
    // follows until it is one radius behind, 300 - 50 = 250.
    for (const auto& [type, baseX] :
         {std::pair{"Dynamic", 100.0F}, {"DynamicAndFloating", 250.0F}}) {
        LoadCanvas(Stick("Stick", type));
        EXPECT_FALSE(Engine::FindObject("Base"));
        engine.Press({100, 100});
        engine.MoveTo({300, 100});
        EXPECT_THAT(TransformOf("Base")->Position(), IsAt(baseX, 100)) << type;
        EXPECT_THAT(Output().MovementDirNormalized({0, 0, 7}), IsAt(1, 0));
        engine.Release();
        EXPECT_FALSE(Engine::FindObject("Base"));
    }
}

TEST_F(Pointer, AListenerOutlivesItsJoystick) {
    LoadCanvas(Stick("Stick", "Dynamic"));
    engine.Press(middle);
    // The joystick goes in the middle of a touch, with no release to end it. The listener's slot
    // must remain readable and must not stay started.
    EntityOf("Stick").Destroy();
    engine.Step();
    EXPECT_FALSE(Output().inputStarted);
}

TEST_F(Pointer, OfTwoJoysticksTheAuthorMustPickOne) {
    LoadCanvas(Stick("First", "Static") + "," + Stick("Second", "Static"));
    EXPECT_FALSE(Listener().joystickEntities);

    auto& authoring = BehaviourOf<JoystickListenerSerialized>("Ear");
    // Each fill links one joystick and moves on to the other, so the third call is back at the
    // first choice.
    for (const char* name : {"Second", "First", "Second"}) {
        authoring.AutoFill();
        const auto linked = authoring.GetComponentData(GetWorld()).As<JoystickListenerComp>();
        EXPECT_THAT(*linked.joystickEntities, testing::ElementsAre(EntityOf(name)));
    }
}

}  // namespace
}  // namespace Testing
