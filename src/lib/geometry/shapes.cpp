/*
 * Builds outlines by turning a radius vector clockwise in equal steps around a center. Circles use
 * one such arc and capsules two, while the versions in space compute the flat outline first and
 * then give every point the center's z.
 */
#include "lib/geometry/shapes.h"

#include <cassert>

#include "lib/geometry/vector_math.h"

namespace QuarnLib::Math::Shapes {
namespace {

// The first point is at `toStart` itself and the last lies `count - 1` steps on. The negated angle
// makes the turn clockwise.
void AppendArc(std::vector<Vector2>& points, const Vector2& center, const Vector2& toStart,
               float stepDegrees, int count) {
    for (int i = 0; i < count; ++i) {
        points.push_back(center +
                         VectorMath::Rotate(toStart, -stepDegrees * static_cast<float>(i)));
    }
}

std::vector<Vector3> AtDepth(const std::vector<Vector2>& points, float z) {
    std::vector<Vector3> inSpace;
    inSpace.reserve(points.size());
    for (const Vector2& point : points) inSpace.emplace_back(point, z);
    return inSpace;
}

}  // namespace

std::vector<Vector2> Circle(const Vector2& center, float radius, int nPoints) {
    assert(nPoints >= 1);
    std::vector<Vector2> points;
    // Four points give steps of 90 degrees: top, right, bottom, left.
    AppendArc(points, center, {0, radius}, 360 / static_cast<float>(nPoints), nPoints);
    return points;
}

std::vector<Vector3> Circle(const Vector3& center, float radius, int nPoints) {
    return AtDepth(Circle(Vector2(center), radius, nPoints), center.z);
}

std::vector<Vector2> CircleLoop(const Vector2& center, float radius, int nPoints) {
    // One point is held back for the repeated first one, so `nPoints` must be at least 2.
    std::vector<Vector2> points = Circle(center, radius, nPoints - 1);
    points.push_back(points.at(0));
    return points;
}

std::vector<Vector3> CircleLoop(const Vector3& center, float radius, int nPoints) {
    return AtDepth(CircleLoop(Vector2(center), radius, nPoints), center.z);
}

std::vector<Vector2> Rect(const Vector2& center, const Vector2& size) {
    const Vector2 min = center - size / 2.0F;
    const Vector2 max = center + size / 2.0F;
    return {{min.x, max.y}, max, {max.x, min.y}, min};
}

std::vector<Vector2> Capsule(const Vector2& p1, const Vector2& p2, float radius,
                             int nHalfCirclePoints) {
    assert(nHalfCirclePoints >= 2);
    const float length = Engine::Distance(p1, p2);
    // Coinciding ends give no direction and would divide by zero below. The number of points is
    // the same either way.
    if (length == 0) return Circle(p1, radius, 2 * nHalfCirclePoints);

    const Vector2 toRightSide = VectorMath::Rotate90(p2 - p1) / length * radius;
    // Both ends of a half circle are included, so n points span n - 1 steps, which is why at least
    // 2 are needed.
    const float stepDegrees = 180 / static_cast<float>(nHalfCirclePoints - 1);
    std::vector<Vector2> points;
    AppendArc(points, p1, toRightSide, stepDegrees, nHalfCirclePoints);
    // The first arc runs from the right side around the back to the left, so this one starts on
    // the left and the outline does not cross itself.
    AppendArc(points, p2, -toRightSide, stepDegrees, nHalfCirclePoints);
    return points;
}

}  // namespace QuarnLib::Math::Shapes
