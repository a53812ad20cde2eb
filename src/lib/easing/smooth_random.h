#pragma once

#include <vector>

#include "lib/easing/easing.h"

namespace Quarn::QuarnLib::Math {

/// A fixed random curve over 0 to 1, through evenly spaced keys.
class SmoothRandom {
public:
    /// Draws `nValues` keys, at least two, from [min, max].
    SmoothRandom(int nValues, float min, float max);

    /// `ease` shapes the way from each key to the next, without overshoot. From 1 on, the last key;
    /// a negative `t` throws `std::out_of_range`.
    float Sample(float t, Tween::Easing::EasingFunction ease = Tween::Easing::Linear) const;

private:
    std::vector<float> values;
    float stepLength;
};

}  // namespace Quarn::QuarnLib::Math
