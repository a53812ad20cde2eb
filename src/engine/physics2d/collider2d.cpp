/*
 * Checks the fields of the 2D colliders and breaks their shapes into circles, edges and convex
 * pieces about the shape's own origin. Each check runs its base class's first, so an outline is
 * cut only after its points are known to be sound.
 */
#include "engine/physics2d/collider2d.h"

#include "engine/math/triangulation.h"
#include "engine/physics/checks.h"
#include "engine/physics2d/pieces2d.h"
#include "engine/physics2d/world2d.h"

namespace Engine {

void Collider2D::Validate() const {
    Checks::RequireSound(offset, "offset");
}

PhysicsWorld& Collider2D::World() const {
    return World2D::Current();
}

void CircleCollider2D::Validate() const {
    Collider2D::Validate();
    Checks::RequireSize(radius, "radius");
}

void CircleCollider2D::Build(Pieces2D& pieces) const {
    pieces.AddCircle(radius);
}

void BoxCollider2D::Validate() const {
    Collider2D::Validate();
    Checks::RequireSize(size, "size");
}

void BoxCollider2D::Build(Pieces2D& pieces) const {
    const Vector2 half = size / 2.0F;
    // Counterclockwise from the lower left: a size of (2, 1) gives (-1, -0.5), (1, -0.5), (1, 0.5)
    // and (-1, 0.5).
    pieces.AddConvex({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

void PathCollider2D::Validate() const {
    Collider2D::Validate();
    for (const Vector2& point : points) Checks::RequireSound(point, "a point");
}

void EdgeCollider2D::Validate() const {
    PathCollider2D::Validate();
    if (Points().size() == 1) throw std::invalid_argument("an edge needs two points or more");
}

void EdgeCollider2D::Build(Pieces2D& pieces) const {
    // Starting at 1 gives one edge fewer than there are points, and none for an empty list.
    for (std::size_t i = 1; i < Points().size(); ++i) pieces.AddEdge(Points()[i - 1], Points()[i]);
}

void PolygonCollider2D::Validate() const {
    PathCollider2D::Validate();
    // Cutting the outline now lets an exception from Triangulate surface during validation, and
    // leaves the triangles ready for Build.
    Triangles();
}

void PolygonCollider2D::Build(Pieces2D& pieces) const {
    const std::vector<int>& indices = Triangles();
    const auto corner = [&](std::size_t i) { return Points()[indices[i]]; };
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        pieces.AddConvex({corner(i), corner(i + 1), corner(i + 2)});
    }
}

const std::vector<int>& PolygonCollider2D::Triangles() const {
    if (cutOutline != Points()) {
        triangles = Points().empty() ? std::vector<int>() : Triangulate(Points());
        // Stored after the cut, so that if Triangulate throws, the old outline and its triangles
        // still belong together.
        cutOutline = Points();
    }
    return triangles;
}

}  // namespace Engine
