#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

/// Cuts the area within a closed outline into triangles: three indices each, turning the way the
/// outline does. It may be concave and repeat a corner at once. Throws `std::invalid_argument` when
/// it crosses itself or has no area.
std::vector<int> Triangulate(std::span<const Vector2> outline);

}  // namespace Engine
