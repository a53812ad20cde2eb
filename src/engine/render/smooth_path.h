#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

/// Makes `path` a curve through the points, in so many pieces from each to the next; 1 leaves the
/// lines straight. A point that is given twice is a sharp corner, and is in the path once.
template <Vector V>
void SmoothPath(std::span<const V> points, int pieces, bool closed, std::vector<V>& path) {
    path.clear();
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) {
        return points[closed ? (i + count) % count : Clamp(i, 0, count - 1)];
    };
    for (int i = 0; i < count; ++i) {
        const V from = at(i);
        const V to = at(i + 1);
        if (from == to) continue;
        path.push_back(from);
        // Catmull-Rom, which is the same in both directions, so neighbouring shapes stay flush.
        const V leaving = (to - at(i - 1)) / 2.0F;
        const V arriving = (at(i + 2) - from) / 2.0F;
        for (int piece = 1; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            const V bulge = (leaving - (to - from)) * (1 - t) - (arriving - (to - from)) * t;
            path.push_back(LerpUnclamped(from, to, t) + bulge * t * (1 - t));
        }
    }
    if (!closed && count > 0) path.push_back(points.back());
}

}  // namespace Engine
