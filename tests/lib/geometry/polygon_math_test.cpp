/*
 * Checks area, containment, resizing, hole bridging and the extraction of outlines from triangle
 * meshes. Order of points carries meaning throughout: it sets the sign of the area, and Square
 * produces the order that counts as clockwise and positive here. Combine and CombineAll turn an
 * outline with holes into a single loop by adding bridges. MeshToPolygon goes from triangles to
 * loops, and the last test checks its loops using SignedArea and IsInsidePolygon.
 */
#include "lib/geometry/polygon_math.h"

#include <set>

#include "support/points.h"

namespace {

using namespace Engine;
using namespace QuarnLib::Math::PolygonMath;
using testing::ElementsAre, Testing::AreAt, Testing::IsAt;

// The corner is the one with the smallest x and y. Reversed gives the same shape with a negative
// area.
Polygon Square(Vector2 corner, float side) {
    Polygon square{{0, 0}, {side, 0}, {side, side}, {0, side}};
    Shift(square, corner);
    return square;
}

Polygon Reversed(const Polygon& polygon) {
    return {polygon.rbegin(), polygon.rend()};
}

TEST(PolygonMath, SignsTheAreaByOrder) {
    const Polygon square = Square({1, 3}, 2);
    EXPECT_EQ(SignedArea(square), 4);
    EXPECT_TRUE(IsClockwise(square));
    EXPECT_FALSE(IsClockwise(Reversed(square)));
    // Depth is ignored, so the points count as (0, 0), (0, 2), (2, 0), which gives -4 / 2 = -2.
    EXPECT_EQ(SignedArea(std::vector<Vector3>{{0, 0, 5}, {0, 2, 0}, {2, 0, 9}}), -2);
    EXPECT_THAT(Center(square), IsAt(2, 4, 0));
}

TEST(PolygonMath, FindsTheInsideOfAConcavePolygon) {
    // The point (2, 1) cuts a notch into the top. (2, 3) lies in the gap and is outside, while
    // (3.5, 3) is just inside, since the notch's edge is at x = 3.33 there.
    const Polygon notched{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    const std::pair<Vector2, bool> cases[] = {{{1, 1}, true},   {{3.5F, 3}, true}, {{2, 3}, false},
                                              {{-1, 1}, false}, {{5, 1}, false},   {{1, 5}, false}};
    for (const auto& [point, inside] : cases) EXPECT_EQ(IsInsidePolygon(notched, point), inside);
}

TEST(PolygonMath, ResizesEachCornerAfterThePreviousHasMoved) {
    Polygon square = Square({}, 1);
    ResizePolygon(square, 1);
    EXPECT_THAT(square[0], IsAt(Normalized(Vector2(-1, -1))));
    // Corner 0 has already moved to (-0.707, -0.707), which tilts the direction for corner 1. From
    // the original square it would have gone to (1.707, -0.707).
    EXPECT_THAT(square[1], IsAt(1.83147F, -0.55557F));
}

TEST(PolygonMath, BridgesAHoleWithTwoEdgesPulledApart) {
    // The bridge runs along (4, 6) between the two corners; (-6, 4) is perpendicular to it, so o
    // shifts each of its two edges by 0.1 to opposite sides. Both corners therefore appear twice
    // in the result, once with -o and once with +o.
    const Vector2 o = 0.1F * Normalized(Vector2(-6, 4));
    const Vector2 outer(10, 10), inner(6, 4);
    EXPECT_THAT(Combine(Square({}, 10), Square({4, 4}, 2), 0.1F), AreAt({{0, 0},
                                                                         {10, 0},
                                                                         outer - o,
                                                                         inner - o,
                                                                         {6, 6},
                                                                         {4, 6},
                                                                         {4, 4},
                                                                         inner + o,
                                                                         outer + o,
                                                                         {0, 10}}));
    EXPECT_THROW(Combine(Square({}, 500), Square({4, 4}, 2)), std::invalid_argument);
}

TEST(PolygonMath, BridgesToTheNearestCornerThatHidesTheEdgesEnd) {
    const Polygon twoTeeth{{0, 0},  {10, 0}, {10, 10}, {9, 10}, {8, 5},
                           {7, 10}, {6, 5},  {5, 10},  {0, 10}};
    // Looking right from the hole's corner (3, 4), the view meets the edge x = 10, but both teeth
    // hide its end (10, 10). The nearer tooth, (6, 5) at index 6, takes the bridge, so the hole's
    // corner follows at index 7. A gap of 0 keeps the points exact.
    EXPECT_THAT(Combine(twoTeeth, Polygon{{3, 4}, {2, 3}, {2, 5}}, 0).at(6 + 1), IsAt(3, 4));
}

TEST(PolygonMath, BridgesAllHolesFromTheRight) {
    const Polygon left = Reversed(Square({1, 4}, 2)), right = Reversed(Square({6, 3}, 3));
    std::vector holes{left, right};
    const Polygon combined = CombineAll(Square({}, 10), holes);
    // The caller's list is reordered in place, with the hole reaching furthest right first.
    EXPECT_THAT(holes, ElementsAre(right, left));
    // The bridges have a little width, so the area is only nearly the square less both holes.
    EXPECT_NEAR(SignedArea(combined), 100 - 4 - 9, 0.01);
    EXPECT_FALSE(IsInsidePolygon(combined, {2, 5}) || IsInsidePolygon(combined, {7, 5}));
    EXPECT_TRUE(IsInsidePolygon(combined, {5, 2}));
}

TEST(PolygonMath, ListsBoundaryLoopsInOrderOfAppearance) {
    const std::vector<Vector3> vertices(7);
    // The edge between 0 and 2 is shared by two triangles and drops out. Each loop starts at its
    // first vertex in the index list and runs against the triangles' order. The positions are all
    // zero, so connectivity alone decides.
    EXPECT_THAT(MeshToPolygon(vertices, std::array{4, 5, 6, 0, 1, 2, 0, 2, 3}),
                ElementsAre(ElementsAre(4, 6, 5), ElementsAre(0, 3, 2, 1)));
    // Four indices do not make whole triangles, and index 7 is past the seven vertices.
    EXPECT_THROW(MeshToPolygon(vertices, std::array{0, 1, 2, 3}), std::out_of_range);
    EXPECT_THROW(MeshToPolygon(vertices, std::array{0, 1, 7}), std::out_of_range);
}

// Holes are punched only into cells with odd coordinates, so no two loops touch.
TEST(PolygonMath, BoundaryLoopsEncloseExactlyTheCellsOfAPunchedGrid) {
    constexpr int cells = 9;
    constexpr int row = cells + 1;
    std::vector<Vector3> vertices(row * row);
    for (int i = 0; i < row * row; ++i) vertices[i] = {i % row, i / row, 0};

    RandomGenerator random(2);
    for (int trial = 0; trial < 10; ++trial) {
        std::vector<int> triangles;
        std::set<int> holes;
        for (int cell = 0; cell < cells * cells; ++cell) {
            const int x = cell % cells, y = cell / cells, v = y * row + x;
            // Odd coordinates here run from 1 to 7, so the outermost ring of cells stays filled
            // and the outer border is unbroken.
            if (x % 2 == 1 && y % 2 == 1 && random.Value() < 0.5F) {
                holes.insert(cell);
            } else {
                // Two triangles split the cell along the diagonal from v to v + row + 1, both
                // wound the same way so that the shared edge cancels.
                triangles.insert(triangles.end(), {v, v + 1, v + row + 1, v, v + row + 1, v + row});
            }
        }

        std::vector<std::vector<Vector3>> outlines;
        for (const std::vector<int>& loop : MeshToPolygon(vertices, triangles)) {
            auto& outline = outlines.emplace_back();
            for (const int vertex : loop) outline.push_back(vertices[vertex]);
            // Cell 0 is always filled and comes first in the index list, so the outer border of
            // area 81 is the first loop; the others enclose one cell each. Hole loops run the
            // other way, hence the absolute value.
            EXPECT_EQ(std::abs(SignedArea(outline)), outlines.size() == 1 ? cells * cells : 1);
        }
        ASSERT_EQ(outlines.size(), holes.size() + 1);
        for (int cell = 0; cell < cells * cells; ++cell) {
            const Vector2 middle = Vector2(cell % cells, cell / cells) + 0.5F;
            const auto around = std::ranges::count_if(
                outlines, [&](const auto& outline) { return IsInsidePolygon(outline, middle); });
            // A cell's middle is always inside the outer loop, and a hole's middle is inside its
            // own loop as well.
            EXPECT_EQ(around, holes.contains(cell) ? 2 : 1);
        }
    }
}

}  // namespace
