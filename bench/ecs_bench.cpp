/*
 * Measures the entity framework against standard containers, and counts what a whole frame
 * allocates. Bodies owns the world and makes entities with a position and a velocity, and
 * OnEachInTurn walks a list of them, so that creating, changing and reading differ only in the
 * work passed in. BusySystem mixes several kinds of work for the frame benchmark. The ratios find
 * their times by name, so their strings must match the names registered above them.
 */
#include <unordered_map>
#include <vector>

#include "ecs/ecs.h"
#include "ecs/registry/type_manager.h"
#include "engine/core/log.h"
#include "harness.h"

// The framework against a plain loop and a hash map. All but the frame work on 100,000 entities,
// taking them in turn, and each baseline does the same with its own elements.

namespace Quarn::Ecs {
namespace {

constexpr int entityCount = 100'000;

// Kind is used for nothing but to make separate types of one layout, so that a position, a
// velocity and an extra cost the same to copy.
template <int Kind>
struct TripleComp : IComponent {
    float x = 1, y = 2, z = 3;
};
using PositionComp = TripleComp<0>;
using VelocityComp = TripleComp<1>;
using ExtraComp = TripleComp<2>;
struct MarkTag : ITag {};
struct TickEvent : IEvent {};

void Integrate(PositionComp& position, const VelocityComp& velocity) {
    position.x += velocity.x;
    position.y += velocity.y;
    position.z += velocity.z;
}

// Wraps at the end: 99,998 gives 99,999, which gives 0.
int NextIndex(int index) {
    return index + 1 < entityCount ? index + 1 : 0;
}

/// An empty world that makes moving entities as a template would: in one move, from kept arrays.
class Bodies {
public:
    Entity Create() {
        const Entity entity = world.NewEntity();
        // The two arrays go together by index: position first, then velocity.
        entity.AddTagAndComponents(values, ids, {});
        return entity;
    }

    std::vector<Entity> Create(int count) {
        std::vector<Entity> entities(count);
        for (Entity& entity : entities) entity = Create();
        return entities;
    }

    // Must stay above `ids`. Members are initialised in the order of declaration, so MakeWorld
    // registers the component types before ComponentIdOf is called.
    World world = MakeWorld();

private:
    static World MakeWorld() {
        // Lives until the function returns, so it covers the making of the world as well as the
        // registration.
        const Engine::LogCapture quiet;
        TypeManager::SetTypes(TypeLists::Of<PositionComp, VelocityComp, ExtraComp, MarkTag>());
        return World(64);
    }

    const std::array<ComponentValue, 2> values = {PositionComp{}, VelocityComp{}};
    const std::array<int, 2> ids = {ComponentIdOf<PositionComp>(), ComponentIdOf<VelocityComp>()};
};

void PlainLoop(benchmark::State& state) {
    int count = entityCount;
    // Hides the constant from the compiler, which could otherwise shape the loop for exactly
    // 100,000 elements.
    benchmark::DoNotOptimize(count);
    std::vector<PositionComp> positions(count);
    const std::vector<VelocityComp> velocities(count);
    for ([[maybe_unused]] auto _ : state) {
        for (int i = 0; i < count; ++i) Integrate(positions[i], velocities[i]);
        // Together with the clobber below, this makes the compiler treat the positions as read, so
        // it cannot drop the loop as having no effect.
        benchmark::DoNotOptimize(positions.data());
        benchmark::ClobberMemory();
    }
}

void MapInsertErase(benchmark::State& state) {
    std::unordered_map<int, PositionComp> map;
    map.reserve(entityCount);
    for (int key = 0; key < entityCount; ++key) map.try_emplace(key);
    int key = 0;
    for ([[maybe_unused]] auto _ : state) {
        // The key is put back at once, so the map is full again at the start of each iteration, as
        // the world is in the benchmarks compared with it.
        map.erase(key);
        benchmark::DoNotOptimize(map.try_emplace(key));
        key = NextIndex(key);
    }
}

// One iteration moves all 100,000 entities, as one of PlainLoop does, so the two times can be
// divided directly.
void Iterate(benchmark::State& state) {
    Bodies bodies;
    Filter<PositionComp, VelocityComp> moving;
    FilterBinder(bodies.world).Bind(moving);
    bodies.Create(entityCount);
    for ([[maybe_unused]] auto _ : state) {
        moving.ForEach(
            [](PositionComp& position, VelocityComp& velocity) { Integrate(position, velocity); });
        benchmark::ClobberMemory();
    }
}

// Each iteration works on one entity. It is passed by reference, so that the work may put another
// in its place.
template <class Work>
void OnEachInTurn(benchmark::State& state, Work work) {
    Bodies bodies;
    std::vector<Entity> entities = bodies.Create(entityCount);
    int index = 0;
    for ([[maybe_unused]] auto _ : state) {
        work(bodies, entities[index]);
        index = NextIndex(index);
    }
}

void CreateDestroy(benchmark::State& state) {
    OnEachInTurn(state, [](Bodies& bodies, Entity& entity) {
        entity.Destroy();
        // The new entity takes the slot of the destroyed one, so the next time round finds a live
        // entity there.
        entity = bodies.Create();
    });
}

void AddRemove(benchmark::State& state) {
    OnEachInTurn(state, [](Bodies&, Entity entity) {
        entity.AddComponent<ExtraComp>();
        // Leaves the entity as it was found, so that later rounds add the component afresh.
        entity.RemoveComponent<ExtraComp>();
    });
}

void Get(benchmark::State& state) {
    OnEachInTurn(state, [](Bodies&, Entity entity) {
        float x = entity.GetComponent<VelocityComp>().x;
        benchmark::DoNotOptimize(x);
    });
}

/// Does a little of everything that a frame does: queued changes, pairs, events and a routine.
class BusySystem : public System {
    void Start() override {
        // The condition never holds, so the routine is still waiting however many frames are run.
        StartCoroutine(::QuarnLib::Coroutines::Wait::Until([] { return false; }));
    }

    void FixedUpdate() override { moving.ForEach(Integrate); }

    void PreUpdate() override {
        // Takes back what Update adds, so that the same entities can be marked again.
        marked.RemoveComponentAll<ExtraComp>();
        marked.RemoveTagAll<MarkTag>();
    }

    void Update() override {
        moving.ForEach([](Entity entity) {
            // Of 1000 ids in a row, 10 are multiples of 100, so about ten entities are marked.
            if (entity.id.idx % 100 != 0) return;
            entity.AddComponent<ExtraComp>();
            entity.AddTag<MarkTag>();
        });
        SendEvent(TickEvent{});
    }

    void LateUpdate() override {
        // The callback gets the components of `marked` first and those of `moving` after. A marked
        // entity thus takes the velocity of its partner, whose own position is ignored.
        Iterator::Iterate(marked, moving,
                          [](PositionComp& position, PositionComp&, VelocityComp& velocity) {
                              Integrate(position, velocity);
                          });
    }

    Filter<PositionComp, VelocityComp> moving;
    Filter<PositionComp> marked = Filter<PositionComp>().Tag<MarkTag>();
    ENGINE_DESCRIBE(BusySystem, (System), moving, marked)
};

void Frame(benchmark::State& state) {
    Bodies bodies;
    SystemManager manager(bodies.world);
    manager.AddSystem<BusySystem>();
    manager.HandleInjections();
    bodies.Create(1000);
    manager.Start();
    const auto frame = [&] {
        manager.FixedUpdate();
        manager.Update();
        manager.LateUpdate();
    };
    // Run ahead of the counter, so that buffers which grow in the first frames do not count.
    for (int warmUp = 0; warmUp < 3; ++warmUp) frame();

    // This name begins with the benchmark's own, "ecs_frame", so it is reported without a prefix.
    const Bench::AllocationCounter allocations(state, "ecs_frame_allocations");
    for ([[maybe_unused]] auto _ : state) frame();
}

BENCHMARK(PlainLoop)->Name("ecs_loop");
BENCHMARK(MapInsertErase)->Name("ecs_map");
BENCHMARK(Iterate)->Name("ecs_iterate");
BENCHMARK(CreateDestroy)->Name("ecs_create_destroy");
BENCHMARK(AddRemove)->Name("ecs_add_remove");
BENCHMARK(Get)->Name("ecs_get");
BENCHMARK(Frame)->Name("ecs_frame");

const Bench::Ratio iterate("ecs_iterate_vs_loop", "ecs_iterate", "ecs_loop");
const Bench::Ratio createDestroy("ecs_create_destroy_vs_map", "ecs_create_destroy", "ecs_map");
const Bench::Ratio addRemove("ecs_add_remove_vs_map", "ecs_add_remove", "ecs_map");
const Bench::Ratio get("ecs_get_vs_map", "ecs_get", "ecs_map");

}  // namespace
}  // namespace Quarn::Ecs
