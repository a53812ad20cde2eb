#pragma once

#include <numeric>
#include <span>

#include "engine/math/vector.h"

namespace QuarnLib::Math {

/// The mean of the points; NaN for none.
template <Engine::Vector V>
V Centroid(std::span<const V> points) {
    return std::accumulate(points.begin(), points.end(), V(0)) / static_cast<float>(points.size());
}

}  // namespace QuarnLib::Math
