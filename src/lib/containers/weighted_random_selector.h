/*
 * Keeps items and weights in two parallel vectors, with a running total, minimum and maximum.
 * `Pick` scales a random value to the total and walks the list, taking off weights until the value
 * drops below zero. At least one item must be added before a pick.
 */
#pragma once

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Quarn::QuarnLib::DataStructures {

/// Picks items at random, in proportion to their weights. A negative weight counts as zero.
template <class T>
class WeightedRandomSelector {
public:
    explicit WeightedRandomSelector(int initialCapacity = 0) {
        items.reserve(initialCapacity);
        weights.reserve(initialCapacity);
    }

    float MinWeight() const { return minWeight; }
    float MaxWeight() const { return maxWeight; }

    void Add(T item, float weight) {
        items.push_back(std::move(item));
        weights.push_back(weight);
        minWeight = std::min(minWeight, weight);
        maxWeight = std::max(maxWeight, weight);
        // The minimum and maximum take the weight as given; only the total clamps it, to match the
        // items that `Pick` skips.
        totalWeight += std::max(weight, 0.0F);
    }

    /// The last item when none has any weight.
    T Pick() const {
        assert(!items.empty());
        // With weights 1 and 3 and a random value of 0.5, `left` starts at 2, is 1 after the first
        // item and -2 after the second, which is picked.
        double left = Engine::Random::Value() * totalWeight;
        std::size_t picked = items.size() - 1;
        for (std::size_t i = 0; i < items.size() && left >= 0; ++i) {
            if (weights[i] <= 0) continue;
            // Set before the subtraction, so if `left` never drops below zero, the last item with
            // weight is the one picked.
            picked = i;
            left -= weights[i];
        }
        return items[picked];
    }

private:
    std::vector<T> items;
    std::vector<float> weights;
    // Before the first `Add` the minimum is above the maximum, so that any ordinary weight
    // replaces both.
    float minWeight = std::numeric_limits<float>::max();
    float maxWeight = std::numeric_limits<float>::lowest();
    double totalWeight = 0;
};

}  // namespace Quarn::QuarnLib::DataStructures
