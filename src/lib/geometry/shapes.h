#pragma once

#include <vector>

#include "lib/vocabulary.h"

/// Outlines as points, all running clockwise with y up. Those in space lie at their center's z.
namespace QuarnLib::Math::Shapes {

constexpr int defaultPointCount = 30;

// From the top, ending one step short of it.
std::vector<Vector2> Circle(const Vector2& center, float radius, int nPoints = defaultPointCount);
std::vector<Vector3> Circle(const Vector3& center, float radius, int nPoints = defaultPointCount);

// The last of the points repeats the first.
std::vector<Vector2> CircleLoop(const Vector2& center, float radius,
                                int nPoints = defaultPointCount);
std::vector<Vector3> CircleLoop(const Vector3& center, float radius,
                                int nPoints = defaultPointCount);

/// From the top left corner.
std::vector<Vector2> Rect(const Vector2& center, const Vector2& size);

/// The half circle around `p1`, then the one around `p2`; a whole circle when they coincide.
std::vector<Vector2> Capsule(const Vector2& p1, const Vector2& p2, float radius,
                             int nHalfCirclePoints);

}  // namespace QuarnLib::Math::Shapes
