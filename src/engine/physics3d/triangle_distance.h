#pragma once

#include <array>

#include "engine/math/vector.h"

namespace Engine {

using Triangle = std::array<Vector3, 3>;

/// Whether some point of the segment lies within `reach` of the triangle. The segment may be a
/// point, and the triangle may have no area.
bool IsNearTriangle(const Vector3& start, const Vector3& end, float reach,
                    const Triangle& triangle);

}  // namespace Engine
