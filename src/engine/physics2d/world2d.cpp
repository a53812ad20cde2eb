/*
 * Runs the Box2D world and answers overlap queries about it. The actors made here share the world,
 * the query index and the piece buffer. A step lets Box2D solve, with `ShouldCollide` choosing the
 * pairs, and then logs the touching contacts. A query takes its candidates from the index rather
 * than from Box2D's own tree, and tests each against the exact shape.
 */
#include "engine/physics2d/world2d.h"

#include "engine/physics2d/actor2d.h"

namespace Engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// Box2D's normal points from fixture A to fixture B, so it runs from the second collider logged to
// the first.
void AddContact(b2Contact& contact, ContactLog& log) {
    b2WorldManifold manifold{};  // stays zero for a trigger, which has no points
    contact.GetWorldManifold(&manifold);
    log.Add(ColliderOf(*contact.GetFixtureB()), ColliderOf(*contact.GetFixtureA()),
            ToVector3(FromBox2D(manifold.points[0])), ToVector3(FromBox2D(manifold.normal)));
}

}  // namespace

// Gravity reaches the bodies with their other forces.
World2D::World2D() : world(b2Vec2_zero) {
    world.SetAllowSleeping(false);
    world.SetAutoClearForces(false);
    world.SetContactFilter(this);
}

int World2D::Overlap(const Probe2D& probe, std::span<Ref<Collider2D>> results, LayerMask mask) {
    auto hits = BeginQuery(results, mask);
    Search(probe, hits, nullptr);
    return hits.Count();
}

int World2D::Overlap(const Collider2D& collider, std::span<Ref<Collider2D>> results,
                     LayerMask mask) {
    auto hits = BeginQuery(results, mask);
    // A collider without an actor finds nothing. One with several pieces searches once for each,
    // and all of them write to the same hits.
    if (const auto* actor = static_cast<const Actor2D*>(collider.GetActor())) {
        actor->ForEachFixture(collider,
                              [&](b2Fixture& piece) { Search(Probe2D(piece), hits, &collider); });
    }
    return hits.Count();
}

void World2D::Search(const Probe2D& probe, Hits<Collider2D>& hits,
                     const Collider2D* ignored) const {
    index.Search(probe.Bounds(), hits.Mask(), [&](b2Fixture& fixture) {
        Collider2D& collider = ColliderOf(fixture);
        // The exact test comes last because it may have to run Box2D's distance solver.
        if (&collider != ignored && hits.Wants(collider) && probe.Touches(fixture)) {
            hits.Add(collider);
        }
        return !hits.IsFull();
    });
}

std::unique_ptr<Actor> World2D::MakeActor(Transform& transform) {
    return std::make_unique<Actor2D>(transform, world, index, pieces);
}

void World2D::Solve(float seconds, ContactLog& log) {
    world.Step(seconds, velocityIterations, positionIterations);
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // The list also holds pairs whose loose bounds overlap while their shapes are still apart.
        if (contact->IsTouching()) AddContact(*contact, log);
    }
}

// Box2D asks when the bounds of a pair first meet, not at every step. A pair that already has a
// contact is asked about again only once its fixture has been marked for refiltering.
bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return ColliderOf(*a).Meets(ColliderOf(*b));
}

}  // namespace Engine
