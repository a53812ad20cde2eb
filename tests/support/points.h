/*
 * Builds gMock matchers that judge vectors by distance, singly or in ordered lists, and draws
 * random points for tests.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/vector.h"

namespace Testing {

/// Matches a vector within `tolerance` of `expected`.
template <Engine::Vector V>
auto IsAt(const V& expected, float tolerance = 1e-5F) {
    // Captures by copy because the matcher outlives this call and the reference it was given.
    const auto distance = [expected](const V& actual) {
        return Engine::Distance(actual, expected);
    };
    return testing::ResultOf("distance", distance, testing::Le(tolerance));
}

inline auto IsAt(float x, float y) {
    return IsAt(Engine::Vector2(x, y));
}
inline auto IsAt(float x, float y, float z) {
    return IsAt(Engine::Vector3(x, y, z));
}

template <Engine::Vector V = Engine::Vector2>
auto AreAt(const std::vector<V>& expected, float tolerance = 1e-5F) {
    std::vector<testing::Matcher<const V&>> each;
    each.reserve(expected.size());
    for (const V& point : expected) each.emplace_back(IsAt(point, tolerance));
    // Demands the same count and order, so an empty list matches only an empty container.
    return testing::ElementsAreArray(each);
}

/// Somewhere within `reach` of the origin on every axis.
template <Engine::Vector V>
V RandomPoint(Engine::RandomGenerator& random, float reach) {
    V point;
    // Axes are drawn separately, so a 2D point can lie up to about 1.41 times `reach` away.
    for (int axis = 0; axis < V::length(); ++axis) point[axis] = random.Range(-reach, reach);
    return point;
}

}  // namespace Testing
