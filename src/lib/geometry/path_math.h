#pragma once

#include <limits>
#include <ranges>
#include <span>

#include "engine/reflect/describe.h"
#include "lib/vocabulary.h"

namespace QuarnLib::Math {

/// A place on a path. The default one is a valid start for `Walk`.
template <Engine::Vector V>
struct BasicPathWalker {
    int currentIdx = 0;              ///< the segment, by the index of its first point
    float currentDistanceToIdx = 0;  ///< along that segment
    V currentPosition{0};

    bool operator==(const BasicPathWalker&) const = default;

    ENGINE_DESCRIBE(BasicPathWalker, (), currentIdx, currentDistanceToIdx, currentPosition)
};

/// Walks and measures a path: points joined by straight segments. Nothing is cached or allocated.
/// Asking for a point or segment that the path lacks throws `std::out_of_range`.
template <Engine::Vector V>
struct BasicPathMath {
    using Path = std::span<const V>;
    using Walker = BasicPathWalker<V>;

    /// True on reaching the end, where the walker then stays. A negative movement never takes it
    /// off its segment's line.
    static bool Walk(Path path, Walker& pathWalker, float movement);
    /// True on passing the start, where the walker then stands.
    static bool WalkBack(Path path, Walker& pathWalker, float movement);

    static Walker GetStartWalker(Path path);
    static Walker GetEndWalker(Path path);

    /// On a segment of no length, its start.
    static V GetPosition(Path path, int currentIdx, float currentDistanceToIdx);
    /// Zero on a segment of no length. From the last point on, that of the last segment.
    static V GetDirection(Path path, int currentIdx);
    static V GetDirection(Path path, const Walker& walker) {
        return GetDirection(path, walker.currentIdx);
    }

    static float GetLength(Path path);
    static float GetSegmentLength(Path path, int idx);
    /// How far `p1` is ahead of `p2`, along the path.
    static float GetSignedDistance(Path path, const Walker& p1, const Walker& p2);

    /// Of equally near points, the one on the earliest segment.
    static Walker GetClosestPointOnPath(Path path, const V& pos);

    /// From a list of references to behaviours, the first of those nearest to `pos`; null for none.
    template <std::ranges::range List>
    static std::ranges::range_value_t<List> GetClosestPoint(const V& pos, const List& list) {
        std::ranges::range_value_t<List> closest{};
        float least = std::numeric_limits<float>::max();
        for (const auto& item : list) {
            const float sqrDistance =
                Engine::SqrMagnitude(V(item->GetTransform()->Position()) - pos);
            if (sqrDistance < least) {
                least = sqrDistance;
                closest = item;
            }
        }
        return closest;
    }
};

extern template struct BasicPathMath<Vector2>;
extern template struct BasicPathMath<Vector3>;

using PathWalker = BasicPathWalker<Vector3>;
using PathWalker2D = BasicPathWalker<Vector2>;
using PathMath = BasicPathMath<Vector3>;
using PathMath2D = BasicPathMath<Vector2>;

}  // namespace QuarnLib::Math
