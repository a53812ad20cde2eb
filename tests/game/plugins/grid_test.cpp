/*
 * Checks the cell grid's arithmetic on a bare GridComp, and its elements, taps, rays and
 * neighbours in a loaded example scene. A tap goes from a world point through the main camera to
 * the screen, and the grid answers by adding or removing an element. Cell (0, 0) is the corner
 * with the lowest local x and z, and the grid is centred on its transform.
 */
#include <gmock/gmock.h>

#include "driver/game.h"
#include "engine/content/scene_loading.h"
#include "engine/render/camera.h"
#include "engine/scene/authoring.h"
#include "engine/scene/scene.h"
#include "game/plugins/grid/grid_serialized.h"

namespace QuarnPlugins::Grid {
namespace {

using testing::ElementsAre;

template <class Look>
auto Listed(const Neighbors<Look>& neighbors) {
    // Works only for a range that yields its neighbours by value, since a vector cannot hold
    // references.
    std::vector<decltype(*neighbors.begin())> list;
    for (const auto neighbor : neighbors) list.push_back(neighbor);
    return list;
}

/// The example scene: 5 x 7 cells of 2 units, with one element in (1, 5).
class GridExample : public testing::Test {
protected:
    GridExample() {
        Engine::Scenes::Load("scenes/examples/grid.json");
        game.Step(2);
    }

    GridComp& Cells() const { return game.All<GridComp>().at(0).GetComponent<GridComp>(); }
    std::vector<Entity> Elements() const { return game.All<GridPositionComp>(); }
    void TapAt(const Vector3& point) {
        game.Tap(Vector2(Engine::Camera::Main()->WorldToScreenPoint(point)));
    }

    Testing::Game game;
};

TEST(Grid, APointBelongsToTheNearestCell) {
    GridComp grid;
    grid.sizeX = 4;
    grid.sizeZ = 3;
    grid.cellSize = {1, 2};
    EXPECT_EQ(grid.GridPosToLocalPos(0, 0), Vector3(-1.5F, 0, -2));
    EXPECT_EQ(grid.GridPosToLocalPos(3, 2), Vector3(1.5F, 0, 2));
    EXPECT_EQ(grid.SnapLocalPos({0.4F, 7, 0.9F}), Vector3(0.5F, 0, 0));

    // The columns lie from -1.5 to 1.5 and the rows at -2, 0 and 2. A point midway between two
    // cells goes to the even one: x = -1 gives 0.5 and cell 0, x = 0 gives 1.5 and cell 2. Height
    // is ignored, and a point far outside is held to the edge cell, even where its coordinate
    // would not fit an int.
    const std::pair<Vector3, Vector2i> cases[] = {{{-1, 0, -1}, {0, 0}},
                                                  {{0, 0, 1}, {2, 2}},
                                                  {{-0.1F, 9, 0.9F}, {1, 1}},
                                                  {{1e30F, 0, -1e30F}, {3, 0}}};
    for (const auto& [point, cell] : cases) EXPECT_EQ(grid.LocalPosToGridPos(point), cell);
}

TEST_F(GridExample, ATapTogglesACell) {
    TapAt({3.7F, 0, -2.4F});
    const Entity added = Cells().GetCell(4, 2);
    ASSERT_TRUE(added.IsAlive());
    EXPECT_EQ(added.GetComponent<GridPositionComp>().gridPos, Vector2i(4, 2));
    EXPECT_EQ(GetTransform(added)->Position(), Vector3(4, 0, -2));

    Cells().transform->SetPositionAndRotation({1, 0, 0}, Engine::Euler({0, 180, 0}));
    game.Step();
    // The half turn takes the cell's local (4, 0, -2) to (-4, 0, 2), and the shift by 1 takes that
    // to (-3, 0, 2).
    EXPECT_LT(Engine::Magnitude(GetTransform(added)->Position() - Vector3(-3, 0, 2)), 1e-4F);
    TapAt({-3, 0, 2});
    EXPECT_TRUE(Cells().IsEmpty(4, 2));
    EXPECT_FALSE(added.IsAlive());
}

TEST_F(GridExample, AnAuthoredElementTakesItsCell) {
    const Entity element = Elements().at(0);
    EXPECT_EQ(Cells().GetCell(1, 5), element);
    EXPECT_EQ(GetTransform(element)->Parent(), Cells().transform);
    EXPECT_EQ(GetTransform(element)->Position(), Vector3(-2, 0, 4));

    EXPECT_TRUE(Cells().IsEmpty(2, -2));  // would be (1, 5) if columns ran on into each other
    // A cell off the grid reads as empty, but changing one throws.
    EXPECT_THROW(Cells().SetEmpty(2, -2), std::out_of_range);

    const auto fresh = game.Spawn(R"({"GridPositionSerialized": {}})");
    Engine::Authoring::Reset(fresh);
    EXPECT_EQ(fresh->GetBehaviour<GridPositionSerialized>()->grid,
              Engine::FindBehaviour<GridSerialized>());
}

TEST_F(GridExample, ARayStopsAtTheFirstElement) {
    // The only element is in (1, 5). From (1, 0), steps of (0, 2) visit rows 0, 2, 4 and 6 and
    // jump over it. A start off the grid misses although the ray leads onto it, and a zero
    // direction tests the start cell alone.
    const struct {
        Vector2i start, dir;
        bool ignoreStart, hits;
    } cases[] = {{{1, 0}, {0, 1}, true, true},   {{4, 2}, {-1, 1}, false, true},
                 {{1, 5}, {1, 0}, false, true},  {{1, 5}, {1, 0}, true, false},
                 {{1, 0}, {0, 2}, false, false}, {{-1, 5}, {1, 0}, false, false},
                 {{0, 0}, {0, 0}, false, false}, {{1, 5}, {0, 0}, false, true}};
    for (const auto& [start, dir, ignoreStart, hits] : cases) {
        // Filled with wrong values beforehand, so that a miss is seen to reset both fields.
        GridComp::HitInfo hit{Elements().at(0), {9, 9}};
        EXPECT_EQ(Cells().RayCast(start, dir, hit, ignoreStart), hits) << start.ToString();
        EXPECT_EQ(hit.entity, hits ? Elements().at(0) : Entity::Null);
        EXPECT_EQ(hit.pos, hits ? Vector2i(1, 5) : Vector2i::Zero);
    }
}

TEST_F(GridExample, NeighboursRunClockwiseFromTheLeftEvenOffTheGrid) {
    const Entity none = Entity::Null;
    const Entity element = Elements().at(0);
    EXPECT_EQ(Listed(GridComp::GetNeighborPositions({0, 0})),
              (std::vector<Vector2i>{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}));
    EXPECT_THAT(Listed(Cells().GetNeighborEntities({0, 5})),
                ElementsAre(none, none, element, none));
    // There are eight entries, null where a cell is empty or off the grid. (1, 5) lies down and to
    // the right of (0, 6), sixth in the order.
    EXPECT_THAT(Listed(Cells().GetNeighborEntitiesAll({0, 6})),
                ElementsAre(none, none, none, none, none, element, none, none));
    EXPECT_TRUE(GridComp::IsNeighbor({2, 2}, {2, 1}));
    EXPECT_FALSE(GridComp::IsNeighbor({2, 2}, {3, 1}));
    EXPECT_TRUE(GridComp::IsNeighborAll({2, 2}, {3, 1}));
    EXPECT_FALSE(GridComp::IsNeighborAll({2, 2}, {2, 2}));
}

}  // namespace
}  // namespace QuarnPlugins::Grid
