#include "lib/easing/smooth_random.h"

#include <cassert>

#include "engine/core/random.h"
#include "engine/math/scalar.h"
#include "lib/containers/checked_index.h"

namespace Quarn::QuarnLib::Math {

SmoothRandom::SmoothRandom(int nValues, float min, float max)
    : values(nValues), stepLength(1 / static_cast<float>(nValues - 1)) {
    assert(nValues >= 2);
    for (float& value : values) value = Engine::Random::Range(min, max);
}

float SmoothRandom::Sample(float t, Tween::Easing::EasingFunction ease) const {
    const int key = Engine::FloorToInt(t / stepLength);
    if (key >= std::ssize(values) - 1) return values.back();
    const float from = ::QuarnLib::At(values, key);
    const float fraction = Engine::Repeat(t, stepLength) / stepLength;
    return Engine::Lerp(from, values[key + 1], ease(fraction));
}

}  // namespace Quarn::QuarnLib::Math
