/*
 * Parents each element to its grid, places it by its authored cell and then enters it in the grid.
 */
#include "game/plugins/grid/grid_system.h"

#include "engine/core/log.h"

namespace QuarnPlugins::Grid {

void GridSystem::PlaceElements(Entity element, GridPositionComp& position, TransformComp& view) {
    if (!position.grid.IsAlive()) {
        return Engine::Log::Error(view.transform->GetSceneObject()->Name() + " has no grid");
    }
    auto& grid = position.grid.GetComponent<GridComp>();
    view.transform->SetParent(grid.transform);
    view.transform->SetLocalPosition(grid.GridPosToLocalPos(position.gridPos));
    // Column 5 of a 3-wide grid is stored as column 2, though the element stays where column 5
    // would be.
    grid.SetCell(element, position, grid.WorldPosToGridPos(view.transform->Position()));
}

}  // namespace QuarnPlugins::Grid
