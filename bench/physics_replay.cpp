/*
 * Records how a running game drives its drops, then repeats it on a bare Box2D world. The
 * constructor copies walls and query boxes once, steps the game, and stores for each frame only
 * what differs between successive snapshots; Play applies these later without the game. Drops get
 * their bodies while recording, so playback creates none. Frames are used once and in order, so
 * all calls of Play together may ask for no more than were recorded.
 */
#include "physics_replay.h"

#include "engine/core/time.h"
#include "engine/math/triangulation.h"
#include "engine/physics2d/pieces2d.h"
#include "engine/scene/scene.h"
#include "game/common/names/physics_layers.h"
#include "game/play/fluid/flow_path_comp.h"
#include "game/play/fluid/fluid_spawn_system.h"
#include "game/play/money/money_collector_system.h"

namespace Bench {
namespace {

using namespace TheGame::Scripts;
using Engine::ToBox2D;

b2Filter FilterOf(int layer) {
    b2Filter filter;
    filter.categoryBits = static_cast<std::uint16_t>(Engine::LayerMask::Of(layer).bits);
    filter.maskBits = static_cast<std::uint16_t>(Engine::Layers::MetBy(layer).bits);
    return filter;
}

void AddFixture(b2Body& body, const b2Shape& shape, const b2Filter& filter) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.filter = filter;
    definition.friction = 0;
    body.CreateFixture(&definition);
}

int StepsSoFar() {
    return static_cast<int>(Engine::Time::Now() / Engine::Time::FixedDeltaTime());
}

}  // namespace

PhysicsReplay::PhysicsReplay(Testing::Game& game, int frameCount)
    : freeDrops(FilterOf(PhysicsLayers::MetaballLayer())),
      carriedDrops(FilterOf(PhysicsLayers::InPipeMetaballLayer())) {
    CopyWalls();
    CopyBoxes(game);
    // `drops` is still empty here, so each drop in play is recorded as changed and this frame sets
    // up the opening state. PlayNextFrame below uses it up, which leaves frameCount frames for
    // Play.
    frames.push_back(Record(game));
    frames.back().steps = 1;  // so that the first search for contacts is over before the timing
    for (int i = 0; i < frameCount; ++i) {
        const int stepsBefore = StepsSoFar();
        game.Step();
        frames.push_back(Record(game));
        frames.back().steps = StepsSoFar() - stepsBefore;
    }
    PlayNextFrame();
}

void PhysicsReplay::Play(int frameCount) {
    for (int i = 0; i < frameCount; ++i) PlayNextFrame();
}

void PhysicsReplay::PlayNextFrame() {
    // `at` throws std::out_of_range once the recorded frames run out.
    const Frame& frame = frames.at(next++);
    for (const Drop& drop : frame.changed) Change(drop);
    for (int step = 0; step < frame.steps; ++step) {
        for (const auto& [centre, size] : checkBoxes)
            world.Query(centre, size, freeDrops.categoryBits | carriedDrops.categoryBits);
        world.Step(Engine::Time::FixedDeltaTime());
    }
    // Carried drops are static bodies that no step moves, so they are put where the game had them
    // at the end of the frame.
    for (const auto& [body, position] : frame.moved) body->SetTransform(position, 0);
    for (const auto& [centre, size] : collectorBoxes)
        world.Query(centre, size, carriedDrops.categoryBits);
}

void PhysicsReplay::CopyWalls() {
    for (const auto collider : Engine::FindBehaviours<Engine::PolygonCollider2D>()) {
        const Ref<Transform> transform = collider->GetTransform();
        // The body stays at the origin and its triangles are given in world coordinates, so later
        // movement of the collider is not followed.
        b2Body* body = world.Add(b2Vec2_zero, b2_staticBody);
        const std::vector<int> indices = Engine::Triangulate(collider->Points());
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            std::array<b2Vec2, 3> corners{};
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Vector2 local = collider->Points()[indices[first + i]];
                corners[i] = ToBox2D(Vector2(transform->TransformPoint({local, 0})));
            }
            b2PolygonShape triangle;
            triangle.Set(corners.data(), corners.size());
            AddFixture(*body, triangle, FilterOf(collider->Layer()));
        }
    }
}

void PhysicsReplay::CopyBoxes(const Testing::Game& game) {
    for (const Entity entity : game.All<Pipe::FlowPathComp>()) {
        const auto& path = entity.GetComponent<Pipe::FlowPathComp>();
        checkBoxes.push_back(
            {ToBox2D(Vector2(path.checkPosition->Position())), ToBox2D(path.checkSize)});
    }
    for (const Entity pipe : game.All<MoneyCollector::MoneyCollectorComp>()) {
        const auto& collector = pipe.GetComponent<MoneyCollector::MoneyCollectorComp>();
        const Vector2 centre(GetTransform(pipe)->TransformPoint({collector.position, 0}));
        collectorBoxes.push_back({ToBox2D(centre), ToBox2D(collector.size)});
    }
}

PhysicsReplay::Frame PhysicsReplay::Record(const Testing::Game& game) {
    std::map<std::size_t, Drop> now;
    // Every known drop starts as pooled and keeps its body; those still in the game are
    // overwritten below. A drop that has left the game thus shows up as a change to pooled.
    for (const auto& [object, drop] : drops) now[object] = {.body = drop.body};
    for (const Entity entity : game.All<Fluid::FluidComp>()) {
        Drop& drop = now[GetTransform(entity).Id().slot];
        if (!drop.body) drop.body = AddDrop(entity.GetComponent<Fluid::FluidComp>().radius);
        const auto body = FluidSpawner::BodyOf(entity);
        drop.motion =
            body->GetBodyType() == Engine::BodyType::Dynamic ? Motion::Free : Motion::Carried;
        drop.position = Testing::Game::PositionOf(entity);
        drop.velocity = body->Velocity();
    }

    Frame frame;
    for (const auto& [object, drop] : now) {
        // A new drop is compared with a default, pooled one and so counts as changed. A free drop
        // that stays free is not recorded, since Box2D itself moves it.
        const Drop& before = drops[object];
        if (drop.motion != before.motion) {
            frame.changed.push_back(drop);
        } else if (drop.motion == Motion::Carried && drop.position != before.position) {
            frame.moved.emplace_back(drop.body, ToBox2D(drop.position));
        }
    }
    drops = std::move(now);
    return frame;
}

b2Body* PhysicsReplay::AddDrop(float radius) {
    b2Body* body = world.Add(b2Vec2_zero, b2_staticBody);
    // Matches Motion::Pooled, the state a drop begins in; Change enables the body.
    body->SetEnabled(false);
    body->SetFixedRotation(true);
    b2CircleShape circle;
    circle.m_radius = radius;
    AddFixture(*body, circle, freeDrops);
    return body;
}

void PhysicsReplay::Change(const Drop& drop) const {
    b2Body& body = *drop.body;
    if (drop.motion != Motion::Pooled) {
        const bool isFree = drop.motion == Motion::Free;
        // The type comes before the velocity because Box2D ignores a velocity set on a static
        // body. Enabling comes last, so that a pooled body joins the simulation with its final
        // filter and position.
        body.SetType(isFree ? b2_dynamicBody : b2_staticBody);
        body.GetFixtureList()->SetFilterData(isFree ? freeDrops : carriedDrops);
        body.SetTransform(ToBox2D(drop.position), 0);
        body.SetLinearVelocity(ToBox2D(drop.velocity));
    }
    body.SetEnabled(drop.motion != Motion::Pooled);
}

}  // namespace Bench
