#include "lib/geometry/bezier_math.h"

#include <array>

#include "lib/containers/checked_index.h"

namespace QuarnGame::Templates::Spline::BezierMath {
namespace {

using ::QuarnLib::At;

constexpr int degree = 3;
using Curve = std::array<Vector3, degree + 1>;

Curve CurveAt(Points points, std::ptrdiff_t start) {
    return {At(points, start), At(points, start + 1), At(points, start + 2), At(points, start + 3)};
}

}  // namespace

Vector3 GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                 float t) {
    t = Engine::Clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vector3 GetPoint(Points points, int startPointIdx, float t) {
    const auto [p0, p1, p2, p3] = CurveAt(points, startPointIdx);
    return GetPoint(p0, p1, p2, p3, t);
}

Vector3 GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                           const Vector3& p3, float t) {
    return DeCasteljausAlgorithmDerivative(Curve{p0, p1, p2, p3}, 0, Engine::Clamp01(t));
}

Vector3 DeCasteljausAlgorithmDerivative(Points points, int startIdx, float t) {
    const auto [p0, p1, p2, p3] = CurveAt(points, startIdx);
    // In this form it is exactly zero at an end whose handle lies on it.
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

float GetArcLengthIntegrand(Points points, int startIdx, float t) {
    return Engine::Magnitude(DeCasteljausAlgorithmDerivative(points, startIdx, t));
}

float GetLengthSimpsons(Points points, int startIdx, float tStart, float tEnd) {
    constexpr int intervals = 20;
    const float step = (tEnd - tStart) / intervals;
    const auto speed = [&](float t) { return GetArcLengthIntegrand(points, startIdx, t); };
    float sum = speed(tStart) + speed(tEnd);
    for (int i = 1; i < intervals; ++i) {
        const float weight = i % 2 == 1 ? 4 : 2;
        sum += weight * speed(tStart + static_cast<float>(i) * step);
    }
    return step * sum / 3;
}

float GetTValueAtDistance(Points points, int startIdx, float distance, float totalLength,
                          int nMaxIterations, float error) {
    if (totalLength == 0) return 0;
    float t = distance / totalLength;
    for (int i = 0; i < nMaxIterations; ++i) {
        const float excess = GetLengthSimpsons(points, startIdx, 0, t) - distance;
        const float next = t - excess / GetArcLengthIntegrand(points, startIdx, t);
        // Where the curve stands still there is no slope to follow.
        if (!std::isfinite(next) || std::abs(next - t) < error) break;
        t = next;
    }
    return t;
}

Vector3 GetPositionAtDistance(Points points, int startIdx, float distance, float totalLength,
                              int maxIterations, float error) {
    const float t =
        GetTValueAtDistance(points, startIdx, distance, totalLength, maxIterations, error);
    return GetPoint(points, startIdx, t);
}

void Split(Points points, std::span<Vector3> leftResultBuffer,
           std::span<Vector3> rightResultBuffer) {
    Curve row = CurveAt(points, 0);
    for (int level = 0; level <= degree; ++level) {
        const int last = degree - level;
        At(leftResultBuffer, level) = row[0];
        At(rightResultBuffer, last) = row[last];
        for (int i = 0; i < last; ++i) row[i] = (row[i] + row[i + 1]) / 2.0F;
    }
}

}  // namespace QuarnGame::Templates::Spline::BezierMath
