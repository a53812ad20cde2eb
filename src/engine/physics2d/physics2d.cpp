/*
 * Offers the 2D physics as free functions that act on the current world. Circle, box and capsule
 * queries are reduced to one, four or two points with a radius round them, placed in the world and
 * handed over as a probe. A query with an existing collider goes to the world directly.
 */
#include "engine/physics2d/physics2d.h"

#include <array>

#include "engine/physics/checks.h"
#include "engine/physics2d/world2d.h"

namespace Engine::Physics2D {
namespace {

/// Queries with the points, turned about the origin and moved to `center`, and a radius round them.
template <std::size_t Count>
int Overlap(std::array<Vector2, Count> points, float radius, const Vector2& center, float angle,
            Results results, LayerMask mask) {
    Checks::RequireSound(center, "the query's centre");
    Checks::RequireSound(angle, "the query's angle");
    const b2Transform pose(ToBox2D(center), b2Rot(angle * degreesToRadians));
    // Turned first, then moved: at 90 degrees about a centre of (2, 3), the point (1, 0) becomes
    // (2, 4).
    for (Vector2& point : points) point = FromBox2D(b2Mul(pose, ToBox2D(point)));
    return World2D::Current().Overlap(Probe2D(points, radius), results, mask);
}

Vector2 HalfOf(const Vector2& size) {
    Checks::RequireSound(size, "the query's size");
    // The sign of a size does not matter: (-2, 4) gives (1, 2).
    return glm::abs(size) / 2.0F;
}

}  // namespace

void SetAutoSimulation(bool automatic) {
    World2D::Current().SetAutomatic(automatic);
}

void Simulate(float seconds) {
    World2D::Current().Simulate(seconds);
}

int BodyCount() {
    return World2D::Current().BodyCount();
}

int OverlapCircle(const Vector2& center, float radius, Results results, LayerMask mask) {
    Checks::RequireSound(radius, "the query's radius");
    return Overlap(std::array{Vector2()}, std::abs(radius), center, 0, results, mask);
}

int OverlapBox(const Vector2& center, const Vector2& size, float angle, Results results,
               LayerMask mask) {
    const Vector2 half = HalfOf(size);
    // This corner and its negative complete the box, so that the four points run round it in
    // order.
    const Vector2 across(half.x, -half.y);
    return Overlap(std::array{-half, across, half, -across}, 0, center, angle, results, mask);
}

int OverlapCapsule(const Vector2& center, const Vector2& size, CapsuleDirection2D direction,
                   float angle, Results results, LayerMask mask) {
    const Vector2 half = HalfOf(size);
    const int along = direction == CapsuleDirection2D::Vertical ? 1 : 0;
    const float radius = half[1 - along];
    Vector2 end;
    // A vertical size of (1, 3) has a radius of 0.5 and ends at y = -1 and 1, which makes it 3
    // high in all. When the size is wider than long, as in (3, 1), the ends meet at 0 and leave a
    // circle of radius 1.5.
    end[along] = std::max(half[along] - radius, 0.0F);
    return Overlap(std::array{-end, end}, radius, center, angle, results, mask);
}

int OverlapCollider(const Collider2D& collider, Results results, LayerMask mask) {
    return World2D::Current().Overlap(collider, results, mask);
}

}  // namespace Engine::Physics2D
