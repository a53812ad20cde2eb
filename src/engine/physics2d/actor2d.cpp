/*
 * Mirrors one body and its colliders into Box2D. Each collider is built into pieces with a fixture
 * apiece, which are overwritten in place while their number stays the same and otherwise made
 * anew; every fixture also has an entry in the query index. Changes of shape or motion mark bounds
 * and mass as stale, and settling works them out once for all of them. Poses and velocities lose
 * their z on the way in and come back with a z of zero.
 */
#include "engine/physics2d/actor2d.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

const b2Shape& ShapeOf(const Pieces2D::Piece& piece) {
    return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, piece);
}

}  // namespace

void Actor2D::Create() {
    const b2BodyDef definition;
    body = world.CreateBody(&definition);
}

void Actor2D::Destroy() {
    world.DestroyBody(std::exchange(body, nullptr));
}

void Actor2D::SetShape(ColliderBase& collider, const Matrix4& placement) {
    auto& flat = static_cast<Collider2D&>(collider);
    // The offset is applied inside the placement, and so turns and scales with it: under a scale
    // of 2, an offset of (1, 0) lands 2 away.
    pieces.Begin(glm::translate(placement, Vector3(flat.Offset(), 0)));
    flat.Build(pieces);
    if (!OverwriteFixtures(collider)) {
        RemoveShape(collider);
        CreateFixtures(flat);
    }
    boundsStale = massStale = true;
}

// A collider's pieces are all of one kind, so it is enough that their number has not changed.
bool Actor2D::OverwriteFixtures(const ColliderBase& collider) {
    const auto all = pieces.All();
    std::size_t count = 0;
    ForEachFixture(collider, [&](b2Fixture& fixture) {
        if (count < all.size()) {
            std::visit(
                [&]<class Shape>(const Shape& shape) {
                    static_cast<Shape&>(*fixture.GetShape()) = shape;
                },
                all[count]);
            fixture.SetSensor(collider.IsTrigger());
        }
        ++count;
    });
    // With three fixtures and two new pieces, two are overwritten but the count ends at 3, so the
    // caller replaces them all. No fixtures and no pieces count as a match, and nothing is made.
    return count == all.size();
}

void Actor2D::CreateFixtures(Collider2D& collider) {
    // The density keeps its default of 0, so a new fixture brings no mass of its own; MassData
    // supplies the authored one.
    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    definition.friction = collider.Friction();
    definition.isSensor = collider.IsTrigger();
    // Backward, because the body lists its newest fixture first.
    for (auto piece = pieces.All().rbegin(); piece != pieces.All().rend(); ++piece) {
        // Box2D clones the shape, which lets the shared pieces be filled again for the next
        // collider.
        definition.shape = &ShapeOf(*piece);
        entries.push_back(index.Add(*body->CreateFixture(&definition), collider.Layer()));
    }
    UpdateEnabled();
}

void Actor2D::RemoveShape(const ColliderBase& collider) {
    // The entries go first, because they are matched through their fixtures, which are destroyed
    // below.
    std::erase_if(entries, [&](const QueryIndex2D::Entry& entry) {
        if (&ColliderOf(*entry.fixture) != &collider) return false;
        index.Remove(entry);
        return true;
    });
    // Box2D moves the centre of mass here, which would change a spinning body's velocity.
    const b2Vec2 velocity = body->GetLinearVelocity();
    ForEachFixture(collider, [this](b2Fixture& fixture) { body->DestroyFixture(&fixture); });
    body->SetLinearVelocity(velocity);
    massStale = true;
}

void Actor2D::Refilter(const ColliderBase& collider) {
    for (QueryIndex2D::Entry& entry : entries) {
        if (&ColliderOf(*entry.fixture) != &collider) continue;
        // Removed while the entry still holds its old layer, then added under the new one.
        index.Remove(entry);
        entry = index.Add(*entry.fixture, collider.Layer());
        entry.fixture->Refilter();
    }
    UpdateEnabled();
}

void Actor2D::UpdateEnabled() {
    const auto meetsAnything = [](const QueryIndex2D::Entry& entry) {
        return Layers::MetBy(entry.layer) != LayerMask{};
    };
    // A dynamic body stays enabled even without fixtures, because it still has to move. A static
    // one without fixtures, or with layers that meet nothing, is switched off.
    body->SetEnabled(GetMotion().dynamic || std::ranges::any_of(entries, meetsAnything));
}

void Actor2D::OnMotionChanged() {
    body->SetType(GetMotion().dynamic ? b2_dynamicBody : b2_staticBody);
    body->SetFixedRotation(GetMotion().freezeRotation);
    UpdateEnabled();
    // Changing the type or the fixed rotation makes Box2D reset its mass data, so the authored
    // mass has to be set again at the next Settle.
    boundsStale = massStale = true;
}

Pose Actor2D::Project(const Transform& from) const {
    // The part of a rotation that is about z; a half turn about x or y has none, and gives the
    // identity.
    const Quaternion rotation = from.Rotation();
    const Vector3 position(Vector2(from.Position()), 0);
    if (rotation == Quaternion()) return {position, rotation};  // most bodies never turn
    return {position, glm::normalize(Quaternion(rotation.w, 0, 0, rotation.z))};
}

Pose Actor2D::GetPose() const {
    return {Vector3(FromBox2D(body->GetPosition()), 0),
            glm::angleAxis(body->GetAngle(), Axis::forward)};
}

void Actor2D::SetPose(const Pose& pose) {
    const Quaternion& turn = pose.rotation;
    // A quarter turn has z and w near 0.7071, whose atan2 is 0.7854, doubled to 1.5708. The test
    // for 0 matters when w is -1, which is no turn either but would come out as a full one.
    const float angle = turn.z == 0 ? 0 : 2 * std::atan2(turn.z, turn.w);
    body->SetTransform(ToBox2D(Vector2(pose.position)), angle);
    // SetTransform has just renewed the bounds, so Settle need not set the pose again.
    boundsStale = false;
}

void Actor2D::Settle() {
    for (const QueryIndex2D::Entry& entry : entries) index.Update(entry);
    // Setting the pose is Box2D's one way to have bounds worked out and new contacts looked for.
    if (std::exchange(boundsStale, false))
        body->SetTransform(body->GetPosition(), body->GetAngle());
    // The flag is dropped for a static body too; turning dynamic goes through OnMotionChanged,
    // which raises it again.
    if (std::exchange(massStale, false) && GetMotion().dynamic) {
        // SetMassData shifts the velocity of a spinning body along with its centre, so the old
        // velocity is put back.
        const b2Vec2 velocity = body->GetLinearVelocity();
        const b2MassData massData = MassData();
        body->SetMassData(&massData);
        body->SetLinearVelocity(velocity);
    }
}

// The authored mass, spread evenly over the solid pieces.
b2MassData Actor2D::MassData() const {
    const float mass = GetMotion().mass;
    if (GetMotion().freezeRotation) return {mass, b2Vec2_zero, 0};

    float area = 0;
    float inertia = 0;
    b2Vec2 center = b2Vec2_zero;
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData piece;
        // At a density of 1 the mass is the area, and the inertia is about the body's origin. Two
        // unit squares centred at x = 0 and x = 2 give an area of 2, a centre at x = 1 and an
        // inertia of about 4.33; a body of mass 3 then gets 3 * 4.33 / 2, or 6.5.
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        inertia += piece.I;
        center += piece.mass * piece.center;
    }
    // Edges have no area and sensors are skipped, so a body of only these would divide by zero
    // below. It gets an inertia equal to its mass.
    if (area == 0) return {mass, b2Vec2_zero, mass};

    center *= 1 / area;
    // Box2D subtracts the centre's share again, and aborts if rounding leaves nothing.
    constexpr float headroom = 1.0001F;
    return {mass, center, mass * std::max(inertia / area, center.LengthSquared() * headroom)};
}

Vector3 Actor2D::Velocity() const {
    return {FromBox2D(body->GetLinearVelocity()), 0};
}

void Actor2D::SetVelocity(const Vector3& velocity) {
    body->SetLinearVelocity(ToBox2D(Vector2(velocity)));
}

Vector3 Actor2D::CenterOfMass() const {
    return {FromBox2D(body->GetWorldCenter()), 0};
}

void Actor2D::AddAngularImpulse(const Vector3& impulse) {
    body->ApplyAngularImpulse(impulse.z, true);
}

}  // namespace Engine
