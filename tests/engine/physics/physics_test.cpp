// The rules that hold in both spaces.

#include <array>
#include <limits>

#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One physics step. Expected speeds and distances are built from it, such as gravity * step =
// -0.1962 after one step of falling.
constexpr float step = 0.02F;
constexpr float gravity = -9.81F;
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

// Names the 2D types and functions under the same members as Spatial, so that one test body
// compiles for both spaces. Whatever a test takes from TypeParam must exist in both.
struct Flat {
    using Space = Space2D;
    using Ball = CircleCollider2D;
    using Box = BoxCollider2D;
    static constexpr auto simulate = Physics2D::Simulate;
    static constexpr auto setAutoSimulation = Physics2D::SetAutoSimulation;
    static constexpr auto overlapBall = Physics2D::OverlapCircle;
};

struct Spatial {
    using Space = Space3D;
    using Ball = SphereCollider;
    using Box = BoxCollider;
    static constexpr auto simulate = Physics3D::Simulate;
    static constexpr auto setAutoSimulation = Physics3D::SetAutoSimulation;
    static constexpr auto overlapBall = Physics3D::OverlapSphere;
};

// Writes down what an object is told, as a verb and the other object's name, in order of arrival.
// It hears of triggers and collisions alike, so a test can also show that something was not said.
template <class Space>
struct Recorder : Behaviour, BasicTriggerListener<Space>, BasicCollisionListener<Space> {
    using Other = Ref<typename Space::Collider>;

    void OnTriggerEnter(Other other) override { Note("enter ", other); }
    void OnTriggerExit(Other other) override { Note("exit ", other); }
    void OnCollisionEnter(const BasicCollision<Space>& collision) override {
        last = collision;
        Note("hit ", collision.other);
    }
    void OnCollisionExit(const BasicCollision<Space>& collision) override {
        Note("part ", collision.other);
    }

    void Note(const std::string& what, Other other) {
        // The name is noted before the hook runs, because the hook may destroy the other object.
        heard.push_back(what + other->GetSceneObject()->Name());
        if (then) then(other);
    }

    std::vector<std::string> heard;
    BasicCollision<Space> last;
    // Optional; runs inside the physics callback after each note, exits included.
    std::function<void(Other)> then;
};

// Fixture for both kits. Its helpers build real scene objects. Physics is run either by Step here,
// which simulates without any frame, or by engine.Step and engine.Run, which run frames.
template <class Kit>
class Physics : public Testing::EngineTest {
protected:
    using Space = typename Kit::Space;
    using Vector = typename Space::Vector;
    using Body = typename Space::Rigidbody;

    static Vector At(float x, float y) { return Vector(Vector3(x, y, 0)); }

    // Places the object before the behaviour is added, so the shape or body finds its pose ready.
    // The position is local to the parent, if there is one.
    template <class Shape>
    static Ref<Shape> Make(std::string name, Vector2 position, Ref<Transform> parent = nullptr) {
        const auto object = SceneObject::Create(std::move(name), parent);
        object->GetTransform()->SetLocalPosition({position, 0});
        return object->AddBehaviour<Shape>();
    }

    /// A dynamic ball of radius 0.5.
    static Ref<Body> Ball(Vector2 position, std::string name = "ball") {
        return Make<typename Kit::Ball>(std::move(name), position)
            ->GetSceneObject()
            ->template AddBehaviour<Body>();
    }

    /// A wide box whose top is at y = 0.
    static Ref<typename Kit::Box> Floor(bool isTrigger = false) {
        // Centre at -0.5 and height 1 put the top at 0; the floor reaches from -10 to 10 in x.
        const auto floor = Make<typename Kit::Box>("floor", {0, -0.5F});
        floor->GetTransform()->SetLocalScale({20, 1, 20});
        floor->SetTrigger(isTrigger);
        return floor;
    }

    static Ref<Recorder<Space>> Listen(Ref<Behaviour> beside) {
        return beside->GetSceneObject()->AddBehaviour<Recorder<Space>>();
    }

    static void Step(int count = 1) {
        for (int i = 0; i < count; ++i) Kit::simulate(step);
    }

    /// The names of what lies at the point.
    static std::vector<std::string> Near(float x, float y, LayerMask mask = LayerMask::All()) {
        std::array<Ref<typename Space::Collider>, 8> buffer;
        // The query returns how many it found, which sizes the list; the buffer holds up to eight.
        // The tiny ball stands in for a point.
        std::vector<std::string> names(Kit::overlapBall(At(x, y), 0.01F, buffer, mask));
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = buffer[i]->GetSceneObject()->Name();
        return names;
    }
};

using Kits = testing::Types<Flat, Spatial>;
// In typed tests the fixture depends on the template parameter, so its members are reached through
// this-> and its member templates need the word template.
TYPED_TEST_SUITE(Physics, Kits);

TYPED_TEST(Physics, TheFrameLoopStepsUnlessToldNotTo) {
    const auto ball = this->Ball({0, 0});
    this->engine.Run(Testing::Seconds(1));
    // One step more or less changes the speed by 0.196, which the 0.25 allows for.
    EXPECT_NEAR(ball->Velocity().y, gravity, 0.25F);
    EXPECT_NEAR(ball->Position().y, gravity / 2, 0.25F);

    TypeParam::setAutoSimulation(false);
    const auto position = ball->Position();
    this->engine.Step(10);
    EXPECT_EQ(ball->Position(), position);
}

TYPED_TEST(Physics, EachForceModeActsOnceAndOnTheAuthoredMass) {
    struct Case {
        ForceMode mode;
        float atOnce;
        float afterSteps;
    };
    // With 8 on a mass of 4, Force gives 8 / 4 * step = 2 * step, Acceleration ignores the mass,
    // Impulse gives 8 / 4 = 2 and VelocityChange 8. The first two wait for a step.
    const Case cases[] = {{ForceMode::Force, 0, 2 * step},
                          {ForceMode::Acceleration, 0, 8 * step},
                          {ForceMode::Impulse, 2, 2},
                          {ForceMode::VelocityChange, 8, 8}};
    // The radius of 3 is there so that a mass worked out from the shape would not pass for the
    // authored 4. Without gravity y stays 0.
    const std::string json = "{\"" + TypeOf<typename TestFixture::Body>().name +
                             R"(": {"mass": 4, "gravityScale": 0}, ")" +
                             TypeOf<typename TypeParam::Ball>().name + R"(": {"radius": 3}})";
    for (const auto [mode, atOnce, afterSteps] : cases) {
        const Ref<SceneObject> object = this->engine.Spawn(json);
        const auto body = object->GetBehaviour<typename TestFixture::Body>();
        body->AddForce(this->At(8, 0), mode);
        EXPECT_FLOAT_EQ(body->Velocity().x, atOnce);
        // Three steps, not one: a force that stayed on would triple the speed.
        this->Step(3);
        EXPECT_EQ(body->Velocity(), this->At(afterSteps, 0));
        // Gone at once, so the next case's ball does not start inside this one.
        DestroyImmediate(object);
    }
}

TYPED_TEST(Physics, APushOffCentreTurnsTheBody) {
    const auto ball = this->Ball({5, 0});
    // Pushed up at half a unit right of the centre: the right side rises, and x must not change.
    ball->AddForceAtPosition(this->At(0, 1), this->At(5.5F, 0), ForceMode::Impulse);
    this->Step(3);
    EXPECT_GT(ball->GetTransform()->Right().y, 0.1F);
    EXPECT_NEAR(ball->Position().x, 5, 1e-4F);
}

TYPED_TEST(Physics, ABallComesToRestOnTheFloorAndBothHearOfIt) {
    const auto floor = this->Floor();
    const auto ball = this->Ball({1, 2});
    const auto onFloor = this->Listen(floor);
    const auto onBall = this->Listen(ball);
    this->Step(150);
    EXPECT_NEAR(ball->Position().y, 0.5F, 0.03F);
    EXPECT_THAT(onFloor->heard, ElementsAre("hit ball"));
    // The normal points towards the one who listens: up for the ball, down for the floor.
    EXPECT_NEAR(onBall->last.normal.y, 1, 1e-3F);
    EXPECT_NEAR(onFloor->last.normal.y, -1, 1e-3F);
    EXPECT_NEAR(onBall->last.point.x, 1, 1e-3F);

    floor->GetSceneObject()->SetActive(false);
    // Queries see the change before any step has run.
    EXPECT_THAT(this->Near(0, -0.5F), IsEmpty());
    this->Step(30);
    EXPECT_LT(ball->Position().y, -1);
    EXPECT_THAT(onBall->heard, ElementsAre("hit floor", "part floor"));
    // The inactive floor hears no parting, while the ball does.
    EXPECT_THAT(onFloor->heard, ElementsAre("hit ball"));
}

TYPED_TEST(Physics, ATriggerStopsNothingAndTellsTheColliderAndItsBody) {
    const auto onFloor = this->Listen(this->Floor(true));
    const auto body = this->template Make<typename TestFixture::Body>("body", {0, 3});
    // The body has no shape of its own; its collider is a child at (2, 2) in the world. The floor
    // names the collider and not the body, yet both of them hear of the floor.
    const auto part =
        this->template Make<typename TypeParam::Ball>("part", {2, -1}, body->GetTransform());
    const auto onBody = this->Listen(body);
    const auto onPart = this->Listen(part);
    // A shape that keeps changing is still one visit.
    for (int i = 0; i < 80; ++i) {
        part->SetRadius(i % 2 == 0 ? 0.5F : 0.51F);
        this->Step();
    }
    EXPECT_THAT(onFloor->heard, ElementsAre("enter part", "exit part"));
    EXPECT_THAT(onBody->heard, ElementsAre("enter floor", "exit floor"));
    EXPECT_EQ(onPart->heard, onBody->heard);
}

TYPED_TEST(Physics, ContactsFollowTheLayerMatrixAndQueriesTheirMask) {
    constexpr int ghosts = 20;
    Layers::SetMeet(0, ghosts, false);
    this->Floor();
    const auto ball = this->Ball({0, 0.5F});
    this->Step(20);
    // The ball rests on the floor when its layer changes, so an existing contact has to end;
    // refusing new ones is not enough.
    ball->GetSceneObject()->SetLayer(ghosts);
    EXPECT_THAT(this->Near(0, 0.5F, LayerMask::Of(0)), IsEmpty());
    EXPECT_THAT(this->Near(0, 0.5F, LayerMask::Of(ghosts)), ElementsAre("ball"));
    this->Step(8);
    // Eight steps of free fall are 36 * 9.81 * step * step = 0.14, from 0.5 to 0.36.
    EXPECT_LT(ball->Position().y, 0.4F);

    ball->GetSceneObject()->SetLayer(0);
    // The ball is now sunk into the floor and has to be pushed back out to its top.
    this->Step(100);
    EXPECT_NEAR(ball->Position().y, 0.5F, 0.05F);
}

TYPED_TEST(Physics, AStaticBodyFollowsItsTransformAndStartsAgainFromRest) {
    const auto ball = this->Ball({0, 0});
    ball->SetVelocity(this->At(3, 0));
    ball->SetPosition(this->At(10, 0));
    this->Step();
    // Setting the position keeps the velocity, so one step moves on by 3 * step.
    EXPECT_NEAR(ball->Position().x, 10 + 3 * step, 1e-4F);

    // This force is still waiting for a step when the body turns static, and must not come back
    // later.
    ball->AddForce(this->At(100, 0));
    ball->SetBodyType(BodyType::Static);
    ball->SetVelocity(this->At(1, 1));
    EXPECT_EQ(ball->Velocity(), this->At(0, 0));
    ball->GetTransform()->SetPosition({-4, 2, 0});
    EXPECT_THAT(this->Near(-4, 2), ElementsAre("ball"));
    this->Step(5);
    EXPECT_EQ(ball->Position(), this->At(-4, 2));

    ball->SetBodyType(BodyType::Dynamic);
    this->Step();
    // One step of gravity and nothing else: neither the force nor an earlier velocity is left.
    EXPECT_EQ(ball->Velocity(), this->At(0, gravity * step));
}

TYPED_TEST(Physics, APooledObjectComesBackAtRestAndEntersAgain) {
    const auto onFloor = this->Listen(this->Floor(true));
    const auto ball = this->Ball({0, 0});
    this->Step(5);
    // Not yet applied when the ball goes inactive; x staying at exactly 3 shows that it was
    // dropped.
    ball->AddForce(this->At(100, 0));
    ball->GetSceneObject()->SetActive(false);
    ball->SetPosition(this->At(3, 0));
    ball->GetSceneObject()->SetActive(true);
    this->Step();
    EXPECT_EQ(ball->Velocity(), this->At(0, gravity * step));
    EXPECT_EQ(ball->Position().x, 3);
    // Off and on again between two steps still counts as leaving and entering.
    EXPECT_THAT(onFloor->heard, ElementsAre("enter ball", "exit ball", "enter ball"));
}

TYPED_TEST(Physics, ABodyThatIsNotSimulatedIsAbsent) {
    const auto ball = this->Ball({0, 0});
    this->Step();
    ball->SetSimulated(false);
    const auto position = ball->Position();
    this->Step(5);
    EXPECT_EQ(ball->Position(), position);
    EXPECT_THAT(this->Near(0, 0), IsEmpty());
    ball->SetSimulated(true);
    EXPECT_THAT(this->Near(0, 0), ElementsAre("ball"));
}

TYPED_TEST(Physics, AColliderGoesWithTheNearestBodyAboveIt) {
    const auto body = this->template Make<typename TestFixture::Body>("body", {0, 0});
    const auto box = this->template Make<typename TypeParam::Box>("box", {0, 0});
    const auto onBox = this->Listen(box);
    this->Floor(true);
    this->Step();
    // Without a body the box is static like the floor, and two static shapes do not report each
    // other.
    EXPECT_THAT(onBox->heard, IsEmpty());

    box->GetTransform()->SetParent(body->GetTransform());
    this->Step();
    EXPECT_THAT(onBox->heard, ElementsAre("enter floor"));

    // The body goes before the physics has seen the collider leave it.
    box->GetTransform()->SetParent(nullptr);
    box->GetTransform()->SetPosition({0, 5, 0});
    DestroyImmediate(body->GetSceneObject());
    this->engine.Step(5);
    // The box has to outlive the body and stay where it was put, static once more.
    EXPECT_THAT(this->Near(0, 5), ElementsAre("box"));
}

TYPED_TEST(Physics, ABodyInsideAnotherFallsNoFaster) {
    const auto inner = this->Ball({5, 0});
    const auto outer = this->Ball({0, 0});
    // Both fall by themselves; if the outer one's movement carried the inner along as well, it
    // would fall twice as far.
    inner->GetTransform()->SetParent(outer->GetTransform());
    this->Step(20);
    EXPECT_NEAR(inner->Position().y, outer->Position().y, 1e-4F);
}

TYPED_TEST(Physics, ShapesFollowZeroAndMirroredScale) {
    const auto root = SceneObject::Create()->GetTransform();
    const auto plank = this->template Make<typename TypeParam::Box>("plank", {4, 0}, root);
    plank->GetTransform()->SetLocalScale({4, 0.2F, 1});
    plank->GetTransform()->SetLocalEulerAngles({0, 0, 45});
    // The plank reaches 2 along the diagonal from (4, 0), so (5, 1) is on it. Mirrored, it slopes
    // the other way.
    EXPECT_THAT(this->Near(5, 1), ElementsAre("plank"));
    EXPECT_THAT(this->Near(5, -1), IsEmpty());

    root->SetLocalScale({-1, 1, 1});
    EXPECT_THAT(this->Near(-5, 1), ElementsAre("plank"));
    EXPECT_THAT(this->Near(-5, -1), IsEmpty());

    // Nothing is left to hit at zero size, but the plank must come back when the scale does.
    root->SetLocalScale(Vector3(0));
    const auto ball = this->Ball({0, 0});
    ball->GetTransform()->SetLocalScale(Vector3(0));
    this->Step(2);
    EXPECT_THAT(this->Near(0, 0), IsEmpty());

    root->SetLocalScale(Vector3(2));
    EXPECT_THAT(this->Near(10, 2), ElementsAre("plank"));
}

TYPED_TEST(Physics, AQueryStopsAtTheEndOfItsBuffer) {
    for (int i = 0; i < 5; ++i) this->template Make<typename TypeParam::Ball>("ball", {0, 0});
    std::array<Ref<typename TestFixture::Space::Collider>, 4> buffer;
    // Five balls overlap, so both lengths are too short. The slot just past the span must stay
    // empty; 0 goes first because 3 fills the slot it looks at.
    for (const int length : {0, 3}) {
        EXPECT_EQ(TypeParam::overlapBall(this->At(0, 0), 1, std::span(buffer).first(length),
                                         LayerMask::All()),
                  length);
        EXPECT_FALSE(buffer[length]);
    }
}

TYPED_TEST(Physics, AListenerMayDestroyEitherSideButNotStep) {
    const auto floor = this->Floor(true);
    const auto first = this->Ball({-2, 0}, "first");
    const auto second = this->Ball({0, 0}, "second");
    const auto third = this->Ball({2, 0}, "third");
    const auto onThird = this->Listen(third);
    // Runs for first, then for second. A Ref tests false once its object is destroyed, which tells
    // the second visit from the first; that visit removes the floor and asks for a step, which is
    // refused with the one error.
    this->Listen(floor)->then = [&](auto other) {
        DestroyImmediate(other->GetSceneObject());
        if (!second) DestroyImmediate(floor->GetSceneObject());
        if (!second) this->Step();
    };
    this->engine.Step(5);
    EXPECT_FALSE(first);
    EXPECT_FALSE(floor);
    // The floor was gone before the turn of third came.
    EXPECT_THAT(onThird->heard, IsEmpty());
    EXPECT_THAT(this->engine.TakeErrors(), ElementsAre(HasSubstr("inside its own step")));
}

TYPED_TEST(Physics, NumbersThatAreNotFiniteAreRefused) {
    const auto ball = this->Ball({0, 0});
    const auto shape = ball->GetSceneObject()->template GetBehaviour<typename TypeParam::Ball>();
    EXPECT_THROW(shape->SetRadius(-1), std::invalid_argument);
    EXPECT_THROW(shape->SetRadius(notANumber), std::invalid_argument);
    // A refused value leaves the old one in place.
    EXPECT_EQ(shape->Radius(), 0.5F);
    EXPECT_THROW(ball->SetVelocity(this->At(notANumber, 0)), std::invalid_argument);
    // 1e30 is a finite float, yet too large to be accepted.
    EXPECT_THROW(ball->AddForce(this->At(0, 1e30F)), std::invalid_argument);
    EXPECT_THROW(this->Near(notANumber, 0), std::invalid_argument);
    EXPECT_THROW(TypeParam::simulate(-1), std::invalid_argument);

    const auto floor = this->Floor();
    this->Step();
    floor->GetTransform()->SetLocalPosition({notANumber, 0, 0});
    this->Step(3);
    // Reported once, not once per step.
    EXPECT_THAT(this->engine.TakeErrors(),
                ElementsAre(HasSubstr("\"floor\": the pose is not finite")));
    floor->GetTransform()->SetLocalPosition({0, 5, 0});
    EXPECT_THAT(this->Near(0, 5), ElementsAre("floor"));

    // Not refused here as a velocity is; the error is logged when the steps run.
    ball->SetPosition(this->At(notANumber, 0));
    this->Step(3);
    EXPECT_THAT(this->engine.TakeErrors(), testing::Contains(HasSubstr("\"ball\": the pose")));
}

}  // namespace
}  // namespace Engine
