#pragma once

#include <box2d/box2d.h>

#include "engine/physics/actor.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/pieces2d.h"
#include "engine/physics2d/query_index2d.h"

namespace Engine {

inline Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

/// A Box2D body, with one fixture for each piece of each collider.
class Actor2D final : public Actor {
public:
    /// `pieces` is working room, shared by the world's actors.
    Actor2D(Transform& transform, b2World& world, QueryIndex2D& index, Pieces2D& pieces)
        : Actor(transform), world(world), index(index), pieces(pieces) {}

    /// Calls `visit(b2Fixture&)`, which may destroy the fixture.
    template <class Visitor>
    void ForEachFixture(const ColliderBase& collider, Visitor&& visit) const {
        for (b2Fixture* next = body->GetFixtureList(); next;) {
            b2Fixture& fixture = *std::exchange(next, next->GetNext());
            if (&ColliderOf(fixture) == &collider) visit(fixture);
        }
    }

    void SetShape(ColliderBase& collider, const Matrix4& placement) override;
    void Refilter(const ColliderBase& collider) override;
    Vector3 Velocity() const override;
    void SetVelocity(const Vector3& velocity) override;
    Vector3 CenterOfMass() const override;
    void AddAngularImpulse(const Vector3& impulse) override;

private:
    void Create() override;
    void Destroy() override;
    void RemoveShape(const ColliderBase& collider) override;
    void OnMotionChanged() override;
    Pose Project(const Transform& from) const override;
    Pose GetPose() const override;
    void SetPose(const Pose& pose) override;
    void Settle() override;

    bool OverwriteFixtures(const ColliderBase& collider);
    void CreateFixtures(Collider2D& collider);
    /// Takes the body out of the solver's sight while it can neither move nor touch anything.
    void UpdateEnabled();
    b2MassData MassData() const;

    b2World& world;
    QueryIndex2D& index;
    Pieces2D& pieces;
    b2Body* body = nullptr;
    std::vector<QueryIndex2D::Entry> entries;  ///< one for each fixture
    bool boundsStale = false;
    bool massStale = false;
};

}  // namespace Engine
