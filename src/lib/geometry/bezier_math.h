#pragma once

#include <span>

#include "engine/math/vector.h"

/// Cubic Bezier curves. A stored curve is the four points from a start index on; a list too short
/// for them throws `std::out_of_range`.
namespace QuarnGame::Templates::Spline::BezierMath {

using Engine::Vector3;
using Points = std::span<const Vector3>;

constexpr int MaxIterationNumber = 32;
constexpr float DefaultTargetError = 0.001F;

// These three clamp `t` to [0, 1].
Vector3 GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                 float t);
Vector3 GetPoint(Points points, int startPointIdx, float t);
Vector3 GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                           const Vector3& p3, float t);

/// The derivative, continued past the curve's ends.
Vector3 DeCasteljausAlgorithmDerivative(Points points, int startIdx, float t);
/// The speed at `t`.
float GetArcLengthIntegrand(Points points, int startIdx, float t);
/// The arc length, by Simpson's rule. Negative when `tEnd` lies before `tStart`.
float GetLengthSimpsons(Points points, int startIdx, float tStart, float tEnd);

/// The parameter, not clamped, at an arc length, by Newton's method. `totalLength` is the length
/// of this one curve; a curve of no length gives 0.
float GetTValueAtDistance(Points points, int startIdx, float distance, float totalLength,
                          int nMaxIterations = MaxIterationNumber,
                          float error = DefaultTargetError);
Vector3 GetPositionAtDistance(Points points, int startIdx, float distance, float totalLength,
                              int maxIterations = MaxIterationNumber,
                              float error = DefaultTargetError);

/// Cuts the curve of the first four points at t = 0.5, into the first four of each buffer.
void Split(Points points, std::span<Vector3> leftResultBuffer,
           std::span<Vector3> rightResultBuffer);

}  // namespace QuarnGame::Templates::Spline::BezierMath
