/*
 * Runs a physics step over Bullet's parts and answers overlap queries. A step finds the pairs
 * whose boxes overlap, computes their contacts, logs those that touch, lets the solver act on the
 * bodies and then advances the dynamic actors. `FindContacts` fills `manifolds` and
 * `manifoldSolids` side by side, and `ResolveContacts` relies on equal indices in the two. Steps
 * and queries both go by the boxes that `UpdateBounds` last set.
 */
#include "engine/physics3d/world3d.h"

#include "engine/physics3d/actor3d.h"

namespace Engine {
namespace {

/// Bodies at rest on each other hover about this much.
constexpr float touchingDistance = 0.005F;

// Bullet allocates both pools up front, with room for 4096 entries each by default.
btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int poolSize = 256;  // beyond it Bullet takes from the heap
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = poolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = poolSize;
    return info;
}

// Both solids need their `body` and `collider` set by now. Solids of one body never collide with
// each other.
bool CanTouch(const Solid& a, const Solid& b) {
    const bool bothStatic = a.body->isStaticObject() && b.body->isStaticObject();
    return a.body != b.body && !bothStatic && a.collider->Meets(*b.collider);
}

// Bullet calls this for each overlapping pair in every step, so a change in what may touch takes
// effect at the next one.
void CollidePair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                 const btDispatcherInfo& info) {
    if (CanTouch(Solid::Of(*pair.m_pProxy0), Solid::Of(*pair.m_pProxy1))) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    } else if (btCollisionAlgorithm* algorithm = std::exchange(pair.m_algorithm, nullptr)) {
        // They could touch before, and their points must not linger.
        algorithm->~btCollisionAlgorithm();
        // The destructor gives back the contact manifolds and this call only the memory, so it has
        // to come second. The pair's pointer is already null, so Bullet makes a new algorithm if
        // the two may touch again.
        dispatcher.freeCollisionAlgorithm(algorithm);
    }
}

// A manifold also keeps points across a small gap. Distances are negative in overlap, so -0.01 and
// 0.004 count as touching and 0.02 does not. The first such point is returned, not the deepest.
const btManifoldPoint* FindTouchingPoint(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() <= touchingDistance) return &point;
    }
    return nullptr;
}

/// Takes the broad phase's candidates to the exact test.
struct Searcher final : btBroadphaseAabbCallback {
    Searcher(const Probe3D& probe, Hits<Collider>& hits) : probe(probe), hits(hits) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const Solid& solid = Solid::Of(*proxy);
        // `Wants` goes first to spare unwanted colliders the exact test.
        if (hits.Wants(*solid.collider) && solid.Touches(probe)) hits.Add(*solid.collider);
        return true;
    }

    const Probe3D& probe;
    Hits<Collider>& hits;
};

}  // namespace

// The dispatcher keeps a pointer to the configuration, and the collision world keeps pointers to
// the dispatcher and the broad phase, so the members must be declared in that order.
World3D::World3D()
    : configuration(SmallPools()),
      dispatcher(&configuration),
      collisions(&dispatcher, &broadPhase, &configuration) {
    dispatcher.setNearCallback(CollidePair);
}

int World3D::Overlap(const Probe3D& probe, std::span<Ref<Collider>> results, LayerMask mask) {
    auto hits = BeginQuery(results, mask);
    Searcher searcher(probe, hits);
    const Probe3D::Box bounds = probe.Bounds();
    broadPhase.aabbTest(bounds.min, bounds.max, searcher);
    return hits.Count();
}

// Not Bullet's `updateSingleAabb`, which switches an object off for good once it is very large.
void World3D::UpdateBounds(Solid& solid) {
    // The solid must already be in the collision world, or it has no broad phase handle to update.
    Probe3D::Box bounds;
    solid.getCollisionShape()->getAabb(solid.getWorldTransform(), bounds.min, bounds.max);
    // Bullet keeps a contact point until its gap passes this threshold; the wider box keeps the
    // pair alive as long.
    const btVector3 reach = ToBullet(Vector3(gContactBreakingThreshold));
    broadPhase.setAabb(solid.getBroadphaseHandle(), bounds.min - reach, bounds.max + reach,
                       &dispatcher);
}

void World3D::SetDynamic(Actor3D& actor, bool dynamic) {
    // Removing first means that an actor enabled twice is still listed, and advanced, once. The
    // list holds bare pointers, so an actor has to leave it before it is destroyed.
    std::erase(dynamicActors, &actor);
    if (dynamic) dynamicActors.push_back(&actor);
}

std::unique_ptr<Actor> World3D::MakeActor(Transform& transform) {
    return std::make_unique<Actor3D>(transform, *this);
}

void World3D::Solve(float seconds, ContactLog& log) {
    FindContacts(log);
    ResolveContacts(seconds);
    for (Actor3D* actor : dynamicActors) actor->Advance(seconds);
}

void World3D::FindContacts(ContactLog& log) {
    // This does not refresh any boxes, so those of moved solids must be set beforehand.
    collisions.computeOverlappingPairs();
    dispatcher.dispatchAllCollisionPairs(collisions.getPairCache(), collisions.getDispatchInfo(),
                                         &dispatcher);
    manifolds.clear();
    manifoldSolids.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const Solid& a = Solid::Of(*manifold->getBody0());
        const Solid& b = Solid::Of(*manifold->getBody1());
        if (const btManifoldPoint* point = FindTouchingPoint(*manifold)) {
            // One point stands for the whole manifold. Its normal points from `b` towards `a`.
            log.Add(*a.collider, *b.collider, FromBullet(point->getPositionWorldOnB()),
                    FromBullet(point->m_normalWorldOnB));
        }
        // Triggers are logged above but never reach the solver. Other manifolds go on even when no
        // point touches yet.
        if (!a.collider->IsTrigger() && !b.collider->IsTrigger()) {
            manifolds.push_back(manifold);
            manifoldSolids.emplace_back(&a, &b);
        }
    }
}

// The solver reads only the points' places in the world, so for its run the manifolds can name the
// bodies in place of the solids that they were found between.
void World3D::ResolveContacts(float seconds) {
    bodies.clear();
    for (Actor3D* actor : dynamicActors) bodies.push_back(&actor->Body());
    for (std::size_t i = 0; i < manifolds.size(); ++i) {
        manifolds[i]->setBodies(manifoldSolids[i].first->body, manifoldSolids[i].second->body);
    }

    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    solver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                      static_cast<int>(manifolds.size()), nullptr, 0, settings, nullptr,
                      &dispatcher);

    // The next step casts the manifolds' objects back to `Solid`, which would be invalid for a
    // plain body.
    for (std::size_t i = 0; i < manifolds.size(); ++i) {
        manifolds[i]->setBodies(manifoldSolids[i].first, manifoldSolids[i].second);
    }
}

}  // namespace Engine
