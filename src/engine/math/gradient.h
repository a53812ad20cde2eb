#pragma once

#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// Colours at points along the way from 0 to 1.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;

        bool operator==(const Key&) const = default;
        ENGINE_DESCRIBE(Key, (), time, color)
    };

    std::vector<Key> keys;

    bool operator==(const Gradient&) const = default;
    ENGINE_DESCRIBE(Gradient, (), keys)
};

}  // namespace Engine
