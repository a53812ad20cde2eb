#pragma once

#include <functional>
#include <span>
#include <utility>

#include "lib/containers/checked_index.h"
#include "lib/geometry/segment_stepping.h"

namespace Quarn::QuarnLib::Math {

/// Walks a list of values of any type, given how far apart two are and how to blend them. It keeps
/// only its place; every call is handed the list.
template <class T>
class Sampler {
public:
    /// Must be symmetric.
    using DistanceFunc = std::function<float(const T& t1, const T& t2)>;
    using LerpFunc = std::function<T(const T& t1, const T& t2, float t)>;
    using Path = std::span<const T>;

    DistanceFunc distanceFunc;
    LerpFunc lerpFunc;
    float currentDistanceToIdx = 0;
    int currentIdx = 0;  ///< the first value of the current pair
    T currentValue{};
    float t = 0;  ///< the fraction along the current pair

    Sampler(DistanceFunc distanceFunc, LerpFunc lerpFunc)
        : distanceFunc(std::move(distanceFunc)), lerpFunc(std::move(lerpFunc)) {}

    /// True on reaching the end.
    bool Move(Path path, float movement) {
        const bool onPath = ::QuarnLib::Math::SegmentStepping::Forward(
            currentIdx, currentDistanceToIdx, movement, PairCount(path),
            [&](int i) { return PairLength(path, i); });
        onPath ? Blend(path) : MoveToEnd(path);
        return !onPath;
    }

    /// True while still on the path, and false on being stopped at its start.
    bool MoveBack(Path path, float movement) {
        const bool onPath = ::QuarnLib::Math::SegmentStepping::Back(
            currentIdx, currentDistanceToIdx, movement, [&](int i) { return PairLength(path, i); });
        onPath ? Blend(path) : MoveToStart(path);
        return onPath;
    }

    void MoveToStart(Path path) {
        currentValue = ::QuarnLib::At(path, 0);
        currentIdx = 0;
        currentDistanceToIdx = 0;
        t = 0;
    }

    void MoveToEnd(Path path) {
        currentDistanceToIdx = PairLength(path, PairCount(path) - 1);
        currentIdx = PairCount(path) - 1;
        currentValue = path.back();
        t = 1;
    }

private:
    static int PairCount(Path path) { return static_cast<int>(path.size()) - 1; }

    float PairLength(Path path, int idx) const {
        return distanceFunc(::QuarnLib::At(path, idx), ::QuarnLib::At(path, idx + 1));
    }

    void Blend(Path path) {
        const float length = PairLength(path, currentIdx);
        t = length == 0 ? 0 : currentDistanceToIdx / length;
        currentValue = lerpFunc(path[currentIdx], path[currentIdx + 1], t);
    }
};

}  // namespace Quarn::QuarnLib::Math
