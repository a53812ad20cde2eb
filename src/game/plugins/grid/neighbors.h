#pragma once

#include <array>
#include <span>

#include "lib/geometry/vector2i.h"

namespace QuarnPlugins::Grid {

using ::QuarnLib::DataStructures::Vector2i;

/// Both run clockwise from the left.
inline constexpr std::array sideOffsets{Vector2i::Left, Vector2i::Up, Vector2i::Right,
                                        Vector2i::Down};
inline constexpr std::array<Vector2i, 8> allOffsets{
    {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

/// The cells around a centre for a range-based `for`, each passed through `look` as it is reached.
template <class Look>
struct Neighbors {
    struct Iterator {
        const Neighbors* range;
        std::size_t index;

        auto operator*() const { return range->look(range->center + range->offsets[index]); }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };

    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, offsets.size()}; }

    Vector2i center;
    std::span<const Vector2i> offsets;
    Look look;
};

}  // namespace QuarnPlugins::Grid
