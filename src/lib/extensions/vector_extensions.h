#pragma once

#include "engine/math/vector.h"

namespace QuarnLib::VectorExtensions {

template <Engine::Vector V>
V QrnElementWiseMultiply(const V& vec, const V& other) {
    return vec * other;
}

/// In any component.
template <Engine::Vector V>
bool QrnIsNan(const V& vec) {
    return glm::any(glm::isnan(vec));
}

/// In any component, of either sign.
template <Engine::Vector V>
bool QrnIsInfinity(const V& vec) {
    return glm::any(glm::isinf(vec));
}

}  // namespace QuarnLib::VectorExtensions
