/*
 * Tests capsule and box queries against convex shapes and single triangles. The bounds, in the
 * world or in a given frame, are widened by the tolerance, so that they do not rule out what the
 * exact tests would accept. Convex pairs go through Bullet's distance solver, and only a capsule
 * against a triangle has a test of its own.
 */
#include "engine/physics3d/probe3d.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/checks.h"

namespace Engine {
namespace {

using Checks::tolerance;

// Bullet holds a convex shape as a core and a margin round it; a ball is all margin.
bool ConvexTouch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                 const btTransform& poseB) {
    btGjkEpaSolver2::sResults cores;
    // `Distance` returns false when the cores themselves overlap. Otherwise the gap is held
    // against both margins: two balls of radius 0.5 with centres 0.9 apart touch, as 0.9 is less
    // than 1.
    const bool apart = btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), cores);
    return !apart || cores.distance <= a.getMargin() + b.getMargin() + tolerance;
}

}  // namespace

Probe3D::Box CapsuleProbe::Bounds() const {
    return Around(start, end);
}

// The frame only turns and shifts, so the radius holds in it unchanged.
Probe3D::Box CapsuleProbe::BoundsIn(const btTransform& frame) const {
    return Around(FromBullet(frame.invXform(ToBullet(start))),
                  FromBullet(frame.invXform(ToBullet(end))));
}

Probe3D::Box CapsuleProbe::Around(const Vector3& a, const Vector3& b) const {
    const float reach = radius + tolerance;
    return {ToBullet(glm::min(a, b) - reach), ToBullet(glm::max(a, b) + reach)};
}

bool CapsuleProbe::Touches(const btConvexShape& shape, const btTransform& pose) const {
    // Bullet measures this height between the centres of the round ends and stands the capsule
    // along y. Ends that coincide give no direction to turn to, hence the plain quaternion.
    const btCapsuleShape capsule(radius, Distance(start, end));
    const Quaternion turn = start == end ? Quaternion() : FromToRotation(Axis::up, end - start);
    return ConvexTouch(capsule, ToBullet((start + end) / 2.0F, turn), shape, pose);
}

bool CapsuleProbe::Touches(const Triangle& triangle) const {
    return IsNearTriangle(start, end, radius + tolerance, triangle);
}

BoxProbe::BoxProbe(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation)
    : box(ToBullet(halfExtents)), boxPose(ToBullet(center, rotation)) {
    // Without a margin the core is the whole box; with one, `ConvexTouch` would round its corners
    // off.
    box.setMargin(0);
}

Probe3D::Box BoxProbe::BoundsIn(const btTransform& frame) const {
    Box bounds;
    btTransformAabb(box.getHalfExtentsWithMargin(), tolerance, frame.inverseTimes(boxPose),
                    bounds.min, bounds.max);
    return bounds;
}

bool BoxProbe::Touches(const btConvexShape& shape, const btTransform& pose) const {
    return ConvexTouch(box, boxPose, shape, pose);
}

bool BoxProbe::Touches(const Triangle& triangle) const {
    btTriangleShape shape(ToBullet(triangle[0]), ToBullet(triangle[1]), ToBullet(triangle[2]));
    // Bullet's default margin would give the triangle a thickness.
    shape.setMargin(0);
    return Touches(shape, btTransform::getIdentity());
}

}  // namespace Engine
