/*
 * Runs the example's frame for each grid with an input listener: it casts the pointer onto the
 * plane y = 0, marks the spot, toggles a cell on a tap and then lines the elements up. Toggling
 * goes first, so an element made in this frame also takes the grid's rotation in it.
 */
#include "game/plugins/grid/example/grid_test_system.h"

#include "lib/debug/qrn_debug.h"
#include "scene/binding/entity_extensions.h"

namespace QuarnPlugins::Grid::Example {
namespace {

namespace Binding = Quarn::QuarnEcsIntegration;

void DrawPointer(const GridComp& grid, const Vector3& point) {
    constexpr int steps = 30;
    const auto draw = [&](const Vector3& center, float radius, Engine::Color color) {
        ::QuarnLib::DebugUtils::QrnDebug::DrawCircleOnPlane(center, grid.transform->Up(), radius,
                                                            color, 0, steps);
    };
    // Half the shorter side keeps the green circle inside its cell: cells of 2 by 3 give it radius
    // 1 and the red one 0.5.
    const float radius = std::min(grid.cellSize.x, grid.cellSize.y) / 2;
    draw(point, radius / 2, Engine::Colors::red);
    draw(grid.SnapWorldPos(point), radius, Engine::Colors::green);
}

void AlignElements(const GridComp& grid) {
    for (int x = 0; x < grid.sizeX; ++x) {
        for (int z = 0; z < grid.sizeZ; ++z) {
            if (grid.IsEmpty(x, z)) continue;
            Binding::GetTransform(grid.GetCell(x, z))
                ->SetPositionAndRotation(grid.GridPosToWorldPos(x, z), grid.transform->Rotation());
        }
    }
}

}  // namespace

void GridTestSystem::Update() {
    gridFilter.ForEach([this](GridComp& grid, InputListenerComp& listener) {
        const Vector3 point = listener.input.InputRayAtY(0);
        DrawPointer(grid, point);
        // The conversion clamps to the grid, so a tap beside it toggles the nearest border cell.
        if (listener.input.isFingerDownThisFrameNoUI()) Toggle(grid, grid.WorldPosToGridPos(point));
        AlignElements(grid);
    });
}

void GridTestSystem::Toggle(GridComp& grid, Vector2i cell) {
    if (grid.IsEmpty(cell)) {
        const Entity element = Binding::GameObjectEntity::CreateEntity(
            *world, context->element, grid.GridPosToWorldPos(cell), {});
        grid.SetCell(element, element.GetComponent<GridPositionComp>(), cell);
    } else {
        // Destroyed while the cell still holds the handle; once emptied, it would read as null.
        grid.GetCell(cell).Destroy();
        grid.SetEmpty(cell);
    }
}

}  // namespace QuarnPlugins::Grid::Example
