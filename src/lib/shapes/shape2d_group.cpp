/*
 * Each flat kind of shape becomes one 2D physics query and one outline. The group calls
 * `DrawGizmosLocal` with the gizmo matrix already at the shape's pose, so outlines are drawn about
 * the origin; the queries get world values from the two helpers here, which need the shape's
 * parent.
 */
#include "lib/shapes/shape2d_group.h"

#include "engine/physics2d/physics2d.h"
#include "lib/debug/debug_drawing.h"

namespace QuarnLib::Shapes {
namespace {

namespace Gizmos = Engine::Gizmos;
namespace Physics2D = Engine::Physics2D;

Vector2 CenterOf(const Shape2D& shape) {
    return Vector2(shape.WorldPosition());
}

// Parent and local rotation are combined first: 30 degrees and 15 degrees, both about z, make a
// turn of 45.
float AngleOf(const Shape2D& shape) {
    return Engine::EulerAngles(shape.WorldRotation()).z;
}

}  // namespace

void Box2DDef::DrawGizmosLocal(const Shape2D& shape) const {
    // A depth of 0 flattens the cube into a rectangle.
    Gizmos::DrawWireCube({}, Vector3(shape.size, 0));
}

int Box2DDef::Overlap(const Shape2D& shape, Shape2D::Results results,
                      Engine::LayerMask mask) const {
    return Physics2D::OverlapBox(CenterOf(shape), shape.size, AngleOf(shape), results, mask);
}

void Circle2DDef::DrawGizmosLocal(const Shape2D& shape) const {
    Gizmos::DrawWireSphere({}, shape.size.x);
}

int Circle2DDef::Overlap(const Shape2D& shape, Shape2D::Results results,
                         Engine::LayerMask mask) const {
    // A circle looks the same at every angle, so none is passed, and `size.y` is not used.
    return Physics2D::OverlapCircle(CenterOf(shape), shape.size.x, results, mask);
}

void Capsule2DDef::DrawGizmosLocal(const Shape2D& shape) const {
    DebugUtils::QrnDebug::DrawCapsule2DGizmos({}, shape.size.y, shape.size.x, 0);
}

int Capsule2DDef::Overlap(const Shape2D& shape, Shape2D::Results results,
                          Engine::LayerMask mask) const {
    return Physics2D::OverlapCapsule(CenterOf(shape), shape.size,
                                     Engine::CapsuleDirection2D::Vertical, AngleOf(shape), results,
                                     mask);
}

}  // namespace QuarnLib::Shapes
