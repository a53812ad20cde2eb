/*
 * Checks the outline that FieldEdge makes for a map field and the plant quads that Plants sets on
 * it. An L-shaped outline feeds FieldEdge, and the result is measured, compared with a neighbour's
 * and passed on to Plants. The last test gives FieldEdge outlines without area, which it must
 * refuse by throwing.
 */
#include "game/play/map/region_meshes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lib/geometry/polygon_math.h"

namespace TheGame::Scripts::WorldMap {
namespace {

using Engine::Vector2;
using ::QuarnLib::Math::PolygonMath::IsInsidePolygon;
using ::QuarnLib::Math::PolygonMath::SignedArea;

const std::vector<Vector2> lShape{{0, 0}, {12, 0}, {12, 6}, {6, 6}, {6, 12}, {0, 12}};

TEST(RegionMeshes, AFieldKeepsMostOfItsAreaWhicheverWayItsCornersRun) {
    const std::vector<Vector2> reversed(lShape.rbegin(), lShape.rend());
    for (const auto& corners : {lShape, reversed}) {
        // The L covers 12 * 6 + 6 * 6 = 108, so the edge may take off up to 8. The area must be
        // positive for both directions, so FieldEdge has to bring its corners into one winding.
        EXPECT_NEAR(SignedArea(RegionMeshes::FieldEdge(corners)), 104, 4);
    }
}

TEST(RegionMeshes, FieldsThatShareASideDoNotOverlap) {
    const auto field = RegionMeshes::FieldEdge(lShape);
    // Both outlines run along x = 12 between y = 0 and y = 6.
    const auto neighbour =
        RegionMeshes::FieldEdge(std::vector<Vector2>{{12, -3}, {20, -3}, {20, 9}, {12, 9}});
    EXPECT_TRUE(std::ranges::none_of(
        neighbour, [&](const Vector2& point) { return IsInsidePolygon(field, point); }));
}

TEST(RegionMeshes, PlantsStandOnTheField) {
    const auto field = RegionMeshes::FieldEdge(lShape);
    const auto plants = RegionMeshes::Plants(field);
    const auto& corners = plants->Vertices();
    ASSERT_FALSE(corners.empty());
    // Each plant takes four vertices, and the midpoint of two opposite ones is its centre.
    for (std::size_t i = 0; i < corners.size(); i += 4) {
        EXPECT_TRUE(IsInsidePolygon(field, Vector2(corners[i] + corners[i + 2]) / 2.0F));
    }
}

TEST(RegionMeshes, AnOutlineThatEnclosesNothingIsRefused) {
    for (const auto& corners : {std::vector<Vector2>{}, {{0, 0}, {1, 1}, {2, 2}}}) {
        EXPECT_THROW(RegionMeshes::FieldEdge(corners), std::invalid_argument);
    }
}

}  // namespace
}  // namespace TheGame::Scripts::WorldMap
