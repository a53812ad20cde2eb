/*
 * Each solid kind of shape becomes one 3D physics query and one outline. Outlines are drawn about
 * the origin, under the pose that the group has set as gizmo matrix; queries work out their world
 * values from the shape and its parent.
 */
#include "lib/shapes/shape_group.h"

#include "engine/physics3d/physics3d.h"
#include "lib/debug/debug_drawing.h"

namespace QuarnLib::Shapes {

namespace Gizmos = Engine::Gizmos;
namespace Physics3D = Engine::Physics3D;

void BoxDef::DrawGizmosLocal(const Shape& shape) const {
    Gizmos::DrawWireCube({}, shape.size);
}

int BoxDef::Overlap(const Shape& shape, Shape::Results results, Engine::LayerMask mask) const {
    // The query takes half extents: a size of (2, 4, 6) is passed as (1, 2, 3).
    return Physics3D::OverlapBox(shape.WorldPosition(), shape.size / 2.0F, shape.WorldRotation(),
                                 results, mask);
}

void SphereDef::DrawGizmosLocal(const Shape& shape) const {
    Gizmos::DrawWireSphere({}, shape.size.x);
}

int SphereDef::Overlap(const Shape& shape, Shape::Results results, Engine::LayerMask mask) const {
    return Physics3D::OverlapSphere(shape.WorldPosition(), shape.size.x, results, mask);
}

void CapsuleDef::DrawGizmosLocal(const Shape& shape) const {
    DebugUtils::QrnDebug::DrawCapsuleGizmos(shape.size.y, shape.size.x);
}

int CapsuleDef::Overlap(const Shape& shape, Shape::Results results, Engine::LayerMask mask) const {
    // Only the local rotation is used, because `TransformPoint` adds the parent's; `WorldRotation`
    // would apply that twice. Unrotated at the local origin, a `size.y` of 4 puts the ends at y =
    // 2 and -2, or 6 and -6 under a parent scaled by 3, while the radius stays `size.x`.
    const Vector3 half =
        Engine::Normalized(shape.localRotation * Engine::Axis::up) * shape.size.y / 2.0F;
    return Physics3D::OverlapCapsule(shape.parent->TransformPoint(shape.localPos + half),
                                     shape.parent->TransformPoint(shape.localPos - half),
                                     shape.size.x, results, mask);
}

}  // namespace QuarnLib::Shapes
