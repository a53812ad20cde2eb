/*
 * Runs a system manager over small systems that write each call into one string, so a test can
 * compare whole frames as text. Wake handles injections and runs the start-up phases; Frame then
 * runs the fixed, normal and late updates. Coroutines begun in Start are stepped after the last
 * Update and before the first LateUpdate. Further tests cover state changes, injection by class,
 * events and timing.
 */
#include <thread>

#include "ecs/systems/system_execution_timer.h"
#include "ecs/world_fixture.h"
#include "engine/core/run_local.h"

namespace Quarn::Ecs {
namespace {

/// Writes down each call as the phase's letter and its own number.
template <int N>
struct TraceSystem : System {
    explicit TraceSystem(std::string& trace) : trace(trace) {}

    void PreAwake() override { Note('w'); }
    void Awake() override { Note('a'); }
    void Start() override {
        Note('s');
        StartCoroutine(Forever());
    }
    void FixedUpdate() override { Note('f'); }
    void PreUpdate() override { Note('p'); }
    void Update() override { Note('u'); }
    void LateUpdate() override { Note('l'); }
    void OnDestroy() override { Note('d'); }

    Sequence Forever() {
        for (;;) {
            // The first `r` comes in a frame and not in Wake, as starting a coroutine does not
            // step it.
            Note('r');
            co_yield 0;
        }
    }

    void Note(char phase) {
        trace += phase + std::to_string(N) + " ";
        // Noted first, so whatever the action causes shows up behind this call in the trace.
        if (phase == trigger) action();
    }

    std::string& trace;
    char trigger = 0;
    std::function<void()> action;
};

class Systems : public EcsTest {
protected:
    template <int N>
    TraceSystem<N>& Add(const std::vector<int>& states = {}) {
        return manager.AddSystem(std::make_unique<TraceSystem<N>>(trace), states);
    }

    std::string Wake() {
        manager.HandleInjections();
        manager.PreAwake();
        manager.Awake();
        manager.Start();
        return std::exchange(trace, {});
    }

    std::string Frame() {
        manager.FixedUpdate();
        manager.Update();
        manager.LateUpdate();
        return std::exchange(trace, {});
    }

    // Declared before the manager, whose systems hold a reference to it, so that it is destroyed
    // after them.
    std::string trace;
    SystemManager manager{world};
};

TEST_F(Systems, RunPassByPassInTheirStates) {
    Add<1>({1, 40});
    // Without a list of states a system runs in state 0, and in none of the others tried below.
    Add<2>();
    auto& third = Add<3>({1, 2, 2});
    manager.ChangeState(1);
    EXPECT_EQ(Wake(), "w1 w2 w3 a1 a2 a3 s1 s2 s3 ");

    third.trigger = 'p';
    // The new state is taken up by the next Update, so the rest of this frame and the next
    // FixedUpdate still go by state 1.
    third.action = [&] { manager.ChangeState(40); };
    EXPECT_EQ(Frame(), "f1 f3 p1 p3 u1 u3 r1 r3 l1 l3 ");
    EXPECT_EQ(manager.State(), 1);
    EXPECT_EQ(Frame(), "f1 f3 p1 u1 r1 l1 ");

    third.trigger = 0;
    // The fixed updates are those of the state before: f1 belongs to 40, f2 to 0. The third system
    // listed state 2 twice, so its phases and its coroutine run twice there; states without
    // systems, even -1, run nothing.
    const std::pair<int, const char*> cases[] = {{0, "f1 p2 u2 r2 l2 "},
                                                 {2, "f2 p3 p3 u3 u3 r3 r3 l3 l3 "},
                                                 {7, "f3 f3 "},
                                                 {500, ""},
                                                 {-1, ""}};
    for (const auto& [state, expected] : cases) {
        manager.ChangeState(state);
        EXPECT_EQ(Frame(), expected) << state;
    }
}

TEST_F(Systems, AreSkippedFromTheMomentTheyAreSwitchedOff) {
    auto& first = Add<1>();
    auto& second = Add<2>();
    auto& third = Add<3>();
    Wake();
    second.trigger = 'p';
    // The first system has had its PreUpdate and loses the rest, its coroutine included; the third
    // loses its PreUpdate too. OnDestroy still reaches both.
    second.action = [&] { first.active = third.active = false; };
    EXPECT_EQ(Frame(), "f1 f2 f3 p1 p2 u2 r2 l2 ");
    manager.OnDestroy();
    EXPECT_EQ(trace, "d1 d2 d3 ");
}

struct IPrices {
    virtual ~IPrices() = default;
};
struct Settings {
    int money = 0;
};
struct ShopSettings : Settings, IPrices {
    ENGINE_DESCRIBE(ShopSettings, (Settings, IPrices))
};
struct Canvas : Engine::Object {};
struct FluidCanvas : Canvas {};
struct Unrelated : Engine::Object {};

class BaseSystem : public System {
public:
    Filter<CountComp> counts;
    std::shared_ptr<IPrices> prices;

private:
    ENGINE_DESCRIBE(BaseSystem, (System), counts, prices)
};

// Injection replaces `settings` although it starts with a value, while `kept` stays 5 because no
// int is injected.
struct ShopSystem : BaseSystem {
    Filter<CountComp> sameCounts;
    Filter<> reds = Filter<>().Tag<RedTag>();
    std::shared_ptr<const Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<int> kept = std::make_shared<int>(5);
    Engine::Ref<Canvas> canvas;
    ENGINE_DESCRIBE(ShopSystem, (BaseSystem), sameCounts, reds, settings, kept, canvas)
};

// Describes no members itself, yet gets the filters and objects of BaseSystem.
struct HeirSystem : BaseSystem {};

TEST_F(Systems, GetTheirFiltersAndTheFirstSharedObjectThatFits) {
    auto& shop = manager.AddSystem<ShopSystem>();
    auto& heir = manager.AddSystem<HeirSystem>();
    const auto shopSettings = std::make_shared<ShopSettings>();
    Unrelated unrelated;
    FluidCanvas fluidCanvas;
    Canvas plainCanvas;
    // Order decides: ShopSettings comes before Settings and fits it as a derived class, so it wins
    // both fields. The unrelated object is passed over, and the fluid canvas beats the plain one.
    manager.Inject(shopSettings);
    manager.Inject(std::make_shared<Settings>());
    manager.Inject(&unrelated);
    manager.Inject(Engine::Ref(&fluidCanvas));
    manager.Inject(&plainCanvas);
    manager.HandleInjections();

    EXPECT_EQ(shop.settings, shopSettings);
    EXPECT_EQ(shop.prices, shopSettings);
    EXPECT_EQ(heir.prices, shopSettings);
    EXPECT_EQ(shop.canvas.Get(), &fluidCanvas);
    EXPECT_EQ(*shop.kept, 5);
    // A class's own filters come before those of its base.
    EXPECT_THAT(world.filters,
                ElementsAre(&shop.sameCounts, &shop.reds, &shop.counts, &heir.counts));
    // The three filters on CountComp share one query, and `reds` has the other.
    EXPECT_EQ(world.queries.size(), 2U);
    EXPECT_EQ(manager.GetSystem<ShopSystem>(), &shop);
    EXPECT_EQ(manager.GetSystem<BaseSystem>(), nullptr);
}

TEST_F(Systems, ASecondOfOneClassIsRefused) {
    const auto refusalOf = [](const std::string& type) {
        return testing::ThrowsMessage<std::invalid_argument>(
            "An item with the same key has already been added. Key: Quarn::Ecs::(anonymous "
            "namespace)::" +
            type);
    };
    auto& first = Add<1>();
    manager.Inject(std::make_shared<Settings>());
    EXPECT_THAT([&] { Add<1>(); }, refusalOf("TraceSystem<1>"));
    EXPECT_THAT([&] { manager.Inject(std::make_shared<Settings>()); }, refusalOf("Settings"));
    EXPECT_THAT(manager.systems, ElementsAre(&first));
    // No coroutine shows up, because Start was never called.
    EXPECT_EQ(Frame(), "f1 p1 u1 l1 ");
}

struct PingEvent : IEvent {
    int number = 0;
};

TEST_F(Systems, SeeAnEventFromTheNextUpdateUntilTheOneAfter) {
    auto& system = Add<1>();
    std::vector<int> heard;
    system.trigger = 'p';
    system.action = [&] {
        for (const PingEvent event : system.ListenEvent<PingEvent>()) heard.push_back(event.number);
    };
    system.SendEvent(PingEvent{.number = 1});
    system.SendEvent(PingEvent{.number = 2});
    // Events become visible at the start of an update, before PreUpdate, and go at the start of
    // the next, so the second frame hears nothing new.
    EXPECT_FALSE(system.HasEvent<PingEvent>());
    Frame();
    EXPECT_TRUE(system.HasEvent<PingEvent>());
    Frame();
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(Systems, TheTimeStepStartsAtZeroInEveryRun) {
    DTime::deltaTime = DTime::fixedDeltaTime = 1;
    Engine::DropRunLocals();
    EXPECT_EQ(DTime::deltaTime + DTime::fixedDeltaTime, 0);
}

TEST_F(Systems, CanBeTimedPhaseByPhase) {
    const System& system = Add<1>();
    QuarnEcs::SystemExecutionTimer timer;
    timer.StartWatch();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    timer.StopWatch(system, QuarnEcs::SystemExecutionTimer::Update);
    // Update is the fourth of six entries; sleep_for lasts at least the time given, so 2 is a firm
    // lower bound.
    EXPECT_THAT(timer.systemExeTimeDic.at(&system), ElementsAre(0, 0, 0, testing::Ge(2), 0, 0));
}

}  // namespace
}  // namespace Quarn::Ecs
