#include "engine/physics3d/triangle_distance.h"

namespace Engine {
namespace {

/// Where along the segment from the origin to `span` it comes nearest to the point, from 0 to 1.
float NearestShare(const Vector3& span, const Vector3& point) {
    const float sqrLength = SqrMagnitude(span);
    return sqrLength > 0 ? Clamp01(Dot(point, span) / sqrLength) : 0;
}

float SqrDistanceOfSegments(const Vector3& startA, const Vector3& endA, const Vector3& startB,
                            const Vector3& endB) {
    const Vector3 a = endA - startA;
    const Vector3 b = endB - startB;
    const Vector3 apart = startB - startA;
    const Vector3 normal = Cross(a, b);
    const float sqrNormal = SqrMagnitude(normal);
    // The nearest point of the lines; then, as it may lie off either segment, there and back again.
    const float guess = sqrNormal > 0 ? Clamp01(Dot(Cross(apart, b), normal) / sqrNormal) : 0;
    const Vector3 onB = apart + b * NearestShare(b, a * guess - apart);
    return SqrMagnitude(onB - a * NearestShare(a, onB));
}

/// Whether the point lies straight above or below the triangle.
bool IsOver(const Vector3& point, const Triangle& triangle, const Vector3& normal) {
    for (std::size_t i = 0; i < triangle.size(); ++i) {
        const Vector3 side = triangle[(i + 1) % triangle.size()] - triangle[i];
        if (Dot(Cross(side, point - triangle[i]), normal) < 0) return false;
    }
    return true;
}

bool IsNearFace(const Vector3& start, const Vector3& end, float reach, const Triangle& triangle) {
    const Vector3 normal = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    const float sqrNormal = SqrMagnitude(normal);
    if (sqrNormal == 0) return false;

    // Heights over the plane, times the normal's length.
    const float startHeight = Dot(start - triangle[0], normal);
    const float endHeight = Dot(end - triangle[0], normal);
    if (startHeight * endHeight < 0) {
        const Vector3 crossing = Lerp(start, end, startHeight / (startHeight - endHeight));
        if (IsOver(crossing, triangle, normal)) return true;
    }
    const auto hovers = [&](const Vector3& point, float height) {
        return height * height <= reach * reach * sqrNormal && IsOver(point, triangle, normal);
    };
    return hovers(start, startHeight) || hovers(end, endHeight);
}

}  // namespace

bool IsNearTriangle(const Vector3& start, const Vector3& end, float reach,
                    const Triangle& triangle) {
    if (IsNearFace(start, end, reach, triangle)) return true;
    for (std::size_t i = 0; i < triangle.size(); ++i) {
        const Vector3& next = triangle[(i + 1) % triangle.size()];
        if (SqrDistanceOfSegments(start, end, triangle[i], next) <= reach * reach) return true;
    }
    return false;
}

}  // namespace Engine
