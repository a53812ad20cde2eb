/*
 * Checks Triangulate by summing the areas of its triangles and by outlines that it must refuse.
 */
#include "engine/math/triangulation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

using Outline = std::vector<Vector2>;

TEST(Triangulation, CoversTheAreaOnceFromAnyCornerEitherWayRound) {
    // A U of 9 - 2, a notched square with a point on an edge, a doubled corner and a repeated
    // start, and a plus.
    const std::pair<Outline, float> cases[] = {
        {{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 7},
        {{{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}, {0, 0}}, 3},
        {{{1, 0},
          {2, 0},
          {2, 1},
          {3, 1},
          {3, 2},
          {2, 2},
          {2, 3},
          {1, 3},
          {1, 2},
          {0, 2},
          {0, 1},
          {1, 1}},
         5}};
    for (auto [outline, area] : cases) {
        for (std::size_t variant = 0; variant < 2 * outline.size(); ++variant) {
            // One turn per variant tries each corner as the start; halfway the direction flips and
            // the round repeats.
            std::ranges::rotate(outline, outline.begin() + 1);
            if (variant == outline.size()) std::ranges::reverse(outline);
            const std::vector<int> indices = Triangulate(outline);
            float covered = 0;
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                const Vector2 corner = outline[indices[i]];
                // A gap would lower the sum and an overlap would raise it; these small numbers add
                // up exactly in a float.
                covered += std::abs(Cross(outline[indices[i + 1]] - corner,
                                          outline[indices[i + 2]] - corner)) /
                           2;
            }
            EXPECT_EQ(covered, area) << variant;
        }
    }
}

TEST(Triangulation, RefusesWhatEnclosesNoArea) {
    // The last outline crosses itself, though its signed area is -1.5 and not zero.
    const Outline cases[] = {
        {}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {3, 2}, {3, 0}, {0, 1}}};
    for (const Outline& outline : cases) EXPECT_THROW(Triangulate(outline), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
