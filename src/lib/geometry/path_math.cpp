/*
 * Moves a walker along a chain of straight segments and measures distances on it. `Walk` and
 * `WalkBack` let `SegmentStepping` update the index and distance, then derive the position from
 * those two, so the three fields stay in step. Segment vectors come from one helper that checks
 * both end indices.
 */
#include "lib/geometry/path_math.h"

#include <algorithm>

#include "lib/containers/checked_index.h"
#include "lib/geometry/line_math.h"
#include "lib/geometry/segment_stepping.h"

namespace QuarnLib::Math {
namespace {

using namespace Engine;
using Quarn::QuarnLib::Math::LineMath::GetClosestPointOnLineSegment;

template <Vector V>
int SegmentCount(std::span<const V> path) {
    // The cast comes before the subtraction, since an unsigned size of 0 would wrap. An empty path
    // gives -1 and a single point 0, and loops up to either do not run.
    return static_cast<int>(path.size()) - 1;
}

template <Vector V>
V Segment(std::span<const V> path, int idx) {
    const V& start = At(path, idx);
    return At(path, idx + 1) - start;
}

// Lifting plane points to z = 0 lets one routine for space serve both kinds of path.
Vector3 InSpace(const Vector3& point) {
    return point;
}
Vector3 InSpace(const Vector2& point) {
    return {point, 0};
}

}  // namespace

template <Vector V>
bool BasicPathMath<V>::Walk(Path path, Walker& pathWalker, float movement) {
    // These names refer to the walker's own fields, so stepping changes the walker directly.
    auto& [idx, distance, position] = pathWalker;
    const auto lengthOf = [path](int i) { return GetSegmentLength(path, i); };
    if (SegmentStepping::Forward(idx, distance, movement, SegmentCount(path), lengthOf)) {
        position = GetPosition(path, idx, distance);
        return false;
    }
    pathWalker = GetEndWalker(path);
    return true;
}

template <Vector V>
bool BasicPathMath<V>::WalkBack(Path path, Walker& pathWalker, float movement) {
    auto& [idx, distance, position] = pathWalker;
    const auto lengthOf = [path](int i) { return GetSegmentLength(path, i); };
    if (SegmentStepping::Back(idx, distance, movement, lengthOf)) {
        position = GetPosition(path, idx, distance);
        return false;
    }
    pathWalker = GetStartWalker(path);
    return true;
}

template <Vector V>
auto BasicPathMath<V>::GetStartWalker(Path path) -> Walker {
    return {0, 0, At(path, 0)};
}

template <Vector V>
auto BasicPathMath<V>::GetEndWalker(Path path) -> Walker {
    const int last = SegmentCount(path) - 1;
    // Braces evaluate from left to right, so the checked length lookup throws on a path without
    // segments before `back()` could touch an empty one.
    return {last, GetSegmentLength(path, last), path.back()};
}

template <Vector V>
V BasicPathMath<V>::GetPosition(Path path, int currentIdx, float currentDistanceToIdx) {
    const V direction = Normalized(Segment(path, currentIdx));
    // The unchecked access relies on `Segment` having checked the same index just above.
    return path[currentIdx] + direction * currentDistanceToIdx;
}

template <Vector V>
V BasicPathMath<V>::GetDirection(Path path, int currentIdx) {
    return Normalized(Segment(path, std::min(currentIdx, SegmentCount(path) - 1)));
}

template <Vector V>
float BasicPathMath<V>::GetLength(Path path) {
    float length = 0;
    for (int i = 0; i < SegmentCount(path); ++i) length += GetSegmentLength(path, i);
    return length;
}

template <Vector V>
float BasicPathMath<V>::GetSegmentLength(Path path, int idx) {
    return Magnitude(Segment(path, idx));
}

template <Vector V>
float BasicPathMath<V>::GetSignedDistance(Path path, const Walker& p1, const Walker& p2) {
    // Swapping the arguments leaves a single case to sum. On segments of length 10, `p1` at index
    // 2, distance 3 and `p2` at index 0, distance 4 give 20 - 4 + 3 = 19.
    if (p1.currentIdx < p2.currentIdx) return -GetSignedDistance(path, p2, p1);
    float between = 0;
    for (int i = p2.currentIdx; i < p1.currentIdx; ++i) between += GetSegmentLength(path, i);
    return between - p2.currentDistanceToIdx + p1.currentDistanceToIdx;
}

template <Vector V>
auto BasicPathMath<V>::GetClosestPointOnPath(Path path, const V& pos) -> Walker {
    Walker closest{.currentIdx = -1};
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < SegmentCount(path); ++i) {
        const V point(
            GetClosestPointOnLineSegment(InSpace(pos), InSpace(path[i]), InSpace(path[i + 1])));
        if (const float sqrDistance = SqrMagnitude(point - pos); sqrDistance < least) {
            least = sqrDistance;
            closest = {i, 0, point};
        }
    }
    // Measured once for the winner, which saves a square root per segment. If no segment was
    // chosen the index is still -1, and `At` throws.
    closest.currentDistanceToIdx = Distance(closest.currentPosition, At(path, closest.currentIdx));
    return closest;
}

// The member definitions are visible in this source file alone, so another vector type needs its
// own instantiation here.
template struct BasicPathMath<Vector2>;
template struct BasicPathMath<Vector3>;

}  // namespace QuarnLib::Math
