#pragma once

#include <span>
#include <vector>

#include "lib/vocabulary.h"

/// A view cone, sides and angles against a line, and ways to smooth a polyline.
namespace QuarnLib::Math::QrnMath {

/// The cone's apex lies `visionStartWidth` behind `pos`, so the view has some width from the start.
/// Nothing behind `pos` is seen.
bool IsInsideFieldOfVision(const Vector3& pos, const Vector3& forwardNormalized,
                           const Vector3& targetPos, float visionHalfAngleDeg,
                           float visionStartWidth);

/// The line's unit normal on the side away from `sideP`; the left one when `sideP` is on the line.
Vector2 GetNormal(const Vector2& lineP1, const Vector2& lineP2, const Vector2& sideP);
bool AreCollinear(const Vector2& p1, const Vector2& p2, const Vector2& p3);
/// Degrees from 0 to 180, seen from `lineStart`.
float AngleBetweenLineAndPoint(const Vector2& lineStart, const Vector2& lineEnd,
                               const Vector2& point);

/// Replaces corners by arcs, in steps of at least `smoothingStepAngle` degrees, and drops repeated
/// points. A corner too gentle for two steps stays a point. One whose arc would take more than half
/// of a neighbouring segment gets a smaller radius. Throws `std::invalid_argument` unless
/// `smoothingStepAngle` is a positive finite number.
std::vector<Vector2> SmoothLine(std::span<const Vector2> points, float radius,
                                float smoothingStepAngle, bool loop = false);

float RandomSign();

/// The curve from `p1` at t = 0 to `p2` at t = 1, leaning on their outer neighbours.
Vector2 HermiteInterpolate(const Vector2& p0, const Vector2& p1, const Vector2& p2,
                           const Vector2& p3, float t, float tension = 0, float bias = 0);

}  // namespace QuarnLib::Math::QrnMath
