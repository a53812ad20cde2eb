#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/core/run_local.h"
#include "engine/physics/physics_world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/solid.h"

namespace Engine {

class Actor3D;

/// The run's 3D physics: Bullet's collision world finds the contacts between colliders, and its
/// solver resolves them between their bodies.
class World3D final : public BasicWorld<Space3D> {
public:
    World3D();

    static World3D& Current() { return RunLocal<World3D>(); }

    int Overlap(const Probe3D& probe, std::span<Ref<Collider>> results, LayerMask mask);

    // For the actors.
    btCollisionWorld& Collisions() { return collisions; }
    void UpdateBounds(Solid& solid);
    void SetDynamic(Actor3D& actor, bool dynamic);

private:
    std::unique_ptr<Actor> MakeActor(Transform& transform) override;
    void Solve(float seconds, ContactLog& log) override;
    void FindContacts(ContactLog& log);
    void ResolveContacts(float seconds);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadPhase;
    btCollisionWorld collisions;
    btSequentialImpulseConstraintSolver solver;
    std::vector<Actor3D*> dynamicActors;

    // Working room for one step.
    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<std::pair<const Solid*, const Solid*>> manifoldSolids;
};

}  // namespace Engine
