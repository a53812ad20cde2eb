#pragma once

#include <span>

#include "engine/math/plane.h"
#include "lib/vocabulary.h"

/// The angle between planes, and least-squares fits by power iteration.
namespace Quarn::QuarnLib::Math::PlaneMath {

/// The opening, in degrees, of the wedge that both normals point into.
float AngleBetweenPlanes(const Engine::Plane& p1, const Engine::Plane& p2);

/// The line along which the points spread most. `direction` is the first guess, and decides the
/// sign of the result; it ends as zero when the points do not spread along it at all.
void Line(std::span<const Vector3> points, Vector3& origin, Vector3& direction, int iters = 100);

/// The plane in which the points spread most. The normal is zero when they span none.
void Plane(std::span<const Vector3> points, Vector3& position, Vector3& normal, int iters = 200);

}  // namespace Quarn::QuarnLib::Math::PlaneMath
