/*
 * Times a frame of one scene through the engine's physics and through Box2D alone, to show what
 * the engine adds. Play drives either side by the same calls in the same order: carry, drop,
 * query, step. The positions come from shared functions of index and frame, so both sides get
 * equal input. The "hits" counter lets the two be compared by what their queries found.
 */
#include <array>
#include <vector>

#include "bare_world.h"
#include "engine/physics2d/physics2d.h"
#include "harness.h"
#include "support/headless_engine.h"

namespace {

using namespace Engine;

// Both sides play one scene: rows of static circles running along, boxes that look into the rows,
// and circles that fall beside them and are put back at the top.
constexpr int carriedCount = 2000;
constexpr int fallingCount = 200;
constexpr int queryCount = 600;
constexpr int rows = 40;
// At 0.02 s a frame, a circle falls for one second before it is put back.
constexpr int fallFrames = 50;
constexpr float rowLength = 30;
constexpr float rowSpacing = 3;
constexpr float radius = 0.15F;
constexpr float querySide = 0.6F;
constexpr float step = 0.02F;

/// The place of one of `count` things spread evenly over the rows.
Vector2 InRows(int index, int count, float travelled) {
    // Neighbouring indices go to different rows. With 2000 things there are 50 in a row, 30 / 50 =
    // 0.6 apart, so index 85 is in row 5, column 2, at 1.2 along and 15 up.
    const int column = index / rows;
    const float along = rowLength * rows * static_cast<float>(column) / static_cast<float>(count);
    return {Repeat(along + travelled, rowLength), rowSpacing * static_cast<float>(index % rows)};
}

Vector2 CarriedAt(int index, int frame) {
    constexpr float speed = 8;
    // Worked out from the frame number, 0.16 a frame, instead of added up, so rounding errors do
    // not gather.
    return InRows(index, carriedCount, speed * step * static_cast<float>(frame));
}

Vector2 FallsFrom(int index) {
    // Moves the five columns to between -31 and -7, clear of the rows, which start at 0.
    return InRows(index, fallingCount, 0) - Vector2(rowLength + 1, 0);
}

template <class Side>
void Play(benchmark::State& state) {
    Side side;
    int frame = 0;
    int hits = 0;
    const auto playFrame = [&] {
        // Counted up first, because the constructors have already placed the circles for frame 0.
        ++frame;
        for (int i = 0; i < carriedCount; ++i) side.Carry(i, CarriedAt(i, frame));
        // Puts back four circles a frame: frame 1 takes 1, 51, 101 and 151. Over 50 frames each
        // has its turn once.
        for (int i = frame % fallFrames; i < fallingCount; i += fallFrames) side.Drop(i);
        hits = 0;
        for (int i = 0; i < queryCount; ++i) hits += side.Query(InRows(i, queryCount, 0));
        side.Step();
    };
    while (frame < fallFrames) playFrame();
    // Taken at frame 50, before the timed loop, whose length varies from run to run, so that the
    // figure does not depend on where the loop stops.
    const int hitsAtStart = hits;
    {
        // The inner block ends the counter right after the loop, so nothing later is counted.
        const Bench::AllocationCounter allocations(state);
        for ([[maybe_unused]] auto iteration : state) playFrame();
    }
    state.counters["hits"] = hitsAtStart;
}

class ThroughEngine {
public:
    ThroughEngine() {
        for (int i = 0; i < carriedCount; ++i) {
            const Ref<Rigidbody2D> body = Add(CarriedAt(i, 0));
            body->SetBodyType(BodyType::Static);
            carried.push_back(body->GetTransform());
        }
        for (int i = 0; i < fallingCount; ++i) falling.push_back(Add(FallsFrom(i)));
    }

    void Carry(int index, const Vector2& to) { carried[index]->SetPosition({to, 0}); }
    void Drop(int index) {
        falling[index]->SetPosition(FallsFrom(index));
        // Without this the circle would keep the speed of its last fall.
        falling[index]->SetVelocity({});
    }
    int Query(const Vector2& at) { return Physics2D::OverlapBox(at, Vector2(querySide), 0, found); }
    static void Step() { Physics2D::Simulate(step); }

private:
    static Ref<Rigidbody2D> Add(const Vector2& position) {
        const Ref<SceneObject> object = SceneObject::Create();
        object->GetTransform()->SetPosition({position, 0});
        object->AddBehaviour<CircleCollider2D>()->SetRadius(radius);
        return object->AddBehaviour<Rigidbody2D>();
    }

    // Declared first, so that the engine exists before the references below and is destroyed after
    // them.
    Testing::HeadlessEngine engine;
    std::vector<Ref<Transform>> carried;
    std::vector<Ref<Rigidbody2D>> falling;
    // As much room as the bare side has, so that neither can report more hits than the other.
    std::array<Ref<Collider2D>, Bench::BareWorld::mostHits> found;
};

class Bare {
public:
    Bare() {
        for (int i = 0; i < carriedCount; ++i)
            carried.push_back(Add(CarriedAt(i, 0), b2_staticBody));
        for (int i = 0; i < fallingCount; ++i) falling.push_back(Add(FallsFrom(i), b2_dynamicBody));
    }

    void Carry(int index, const Vector2& to) { carried[index]->SetTransform({to.x, to.y}, 0); }
    void Drop(int index) {
        const Vector2 top = FallsFrom(index);
        falling[index]->SetTransform({top.x, top.y}, 0);
        falling[index]->SetLinearVelocity(b2Vec2_zero);
    }
    int Query(const Vector2& at) { return world.Query({at.x, at.y}, {querySide, querySide}); }
    void Step() { world.Step(step); }

private:
    b2Body* Add(const Vector2& position, b2BodyType type) {
        b2CircleShape circle;
        circle.m_radius = radius;
        b2Body* body = world.Add({position.x, position.y}, type);
        // The fixture keeps its own copy of the shape, so the local circle may go out of scope.
        body->CreateFixture(&circle, 1);
        return body;
    }

    Bench::BareWorld world;
    // The world owns the bodies, and these pointers are valid only while it lives.
    std::vector<b2Body*> carried;
    std::vector<b2Body*> falling;
};

BENCHMARK(Play<ThroughEngine>)->Name("physics2d.frame");
BENCHMARK(Play<Bare>)->Name("physics2d.bare");
const Bench::Ratio overhead("physics2d_vs_bare", "physics2d.frame", "physics2d.bare");

}  // namespace
