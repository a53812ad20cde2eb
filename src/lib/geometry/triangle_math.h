#pragma once

#include "lib/vocabulary.h"

/// Points against a triangle, which must have an area.
namespace Quarn::QuarnLib::Math::TriangleMath {

/// The weights of B, C and A, in that order, that give `p`.
Vector3 Barycentric(const Vector3& p, const Vector3& triangleA, const Vector3& triangleB,
                    const Vector3& triangleC);

/// Inside or on the boundary, for either winding.
bool IsPointInsideTriangle1(const Vector2& triangleA, const Vector2& triangleB,
                            const Vector2& triangleC, const Vector2& point);
/// The same for a counter-clockwise triangle; a clockwise one holds no point.
bool IsPointInsideTriangle2(const Vector2& triangleA, const Vector2& triangleB,
                            const Vector2& triangleC, const Vector2& point);

Vector3 GetClosestPointOnTriangle(const Vector3& triangleA, const Vector3& triangleB,
                                  const Vector3& triangleC, const Vector3& point);

}  // namespace Quarn::QuarnLib::Math::TriangleMath
