/*
 * Declares the 2D world, which joins the engine's common stepping and queries to a Box2D world.
 * Box2D holds this object as its contact filter, and the actors are given its members by
 * reference, so it has to stay at one address while they exist.
 */
#pragma once

#include <box2d/box2d.h>

#include "engine/core/run_local.h"
#include "engine/physics/physics_world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/pieces2d.h"
#include "engine/physics2d/probe2d.h"
#include "engine/physics2d/query_index2d.h"

namespace Engine {

/// The run's 2D physics, on Box2D.
class World2D final : public BasicWorld<Space2D>, private b2ContactFilter {
public:
    World2D();

    static World2D& Current() { return RunLocal<World2D>(); }

    int BodyCount() const { return world.GetBodyCount(); }

    int Overlap(const Probe2D& probe, std::span<Ref<Collider2D>> results, LayerMask mask);
    int Overlap(const Collider2D& collider, std::span<Ref<Collider2D>> results, LayerMask mask);

private:
    std::unique_ptr<Actor> MakeActor(Transform& transform) override;
    void Solve(float seconds, ContactLog& log) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void Search(const Probe2D& probe, Hits<Collider2D>& hits, const Collider2D* ignored) const;

    b2World world;
    QueryIndex2D index;
    // Working space lent to the actors; it holds one collider's pieces at a time, as `Begin`
    // clears the last ones.
    Pieces2D pieces;
};

}  // namespace Engine
