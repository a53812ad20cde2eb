/*
 * Fits lines and planes to points by repeatedly pulling a direction towards their greatest spread.
 * `Plane` runs the line fit twice, the second time on points flattened along the first result, and
 * crosses the two directions.
 */
#include "lib/geometry/plane_math.h"

#include <vector>

#include "lib/geometry/centroid.h"
#include "lib/geometry/vector_math.h"

namespace Quarn::QuarnLib::Math::PlaneMath {
namespace {

namespace Axis = Engine::Axis;

/// A guess at right angles to the whole spread finds nothing, so each axis gets its turn.
Vector3 MainDirection(std::span<const Vector3> points, Vector3& origin, int iters) {
    for (Vector3 direction : {Axis::right, Axis::up, Axis::forward}) {
        Line(points, origin, direction, iters);
        if (direction != Vector3(0)) return direction;
    }
    return Vector3(0);
}

}  // namespace

float AngleBetweenPlanes(const Engine::Plane& p1, const Engine::Plane& p2) {
    // Normals 60 degrees apart give 120, and equal normals give 180.
    return 180 - Engine::Angle(p1.normal, p2.normal);
}

void Line(std::span<const Vector3> points, Vector3& origin, Vector3& direction, int iters) {
    if (Engine::Approximately(direction, Vector3(0)) || !std::isfinite(direction.x)) {
        direction = Axis::up;
    }
    origin = ::QuarnLib::Math::Centroid(points);
    for (int i = 0; i < iters; ++i) {
        Vector3 pull(0);
        for (const Vector3& point : points) {
            // Summed over the points, this multiplies the direction by their scatter matrix
            // without building it. Normalizing after each pass keeps the length from growing or
            // fading.
            pull += (point - origin) * Engine::Dot(point - origin, direction);
        }
        direction = Engine::Normalized(pull);
    }
}

void Plane(std::span<const Vector3> points, Vector3& position, Vector3& normal, int iters) {
    const Vector3 first = MainDirection(points, position, iters / 2);
    std::vector<Vector3> flattened(points.begin(), points.end());
    for (Vector3& point : flattened) {
        // With the first direction removed, the greatest spread left is the second one in the
        // plane.
        point = position + ::QuarnLib::Math::VectorMath::ProjectOnPlane(point - position, first);
    }
    const Vector3 second = MainDirection(flattened, position, iters / 2);
    normal = Engine::Normalized(Engine::Cross(first, second));
}

}  // namespace Quarn::QuarnLib::Math::PlaneMath
