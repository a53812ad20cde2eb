#pragma once

#include "engine/math/scalar.h"

namespace QuarnGame {

/// Money and level numbers stop at the ends of their range instead of wrapping round.
constexpr int SaturatingAdd(int a, int b) {
    return Engine::TruncateToInt(static_cast<double>(a) + b);
}

}  // namespace QuarnGame
