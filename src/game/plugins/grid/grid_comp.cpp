/*
 * Converts between cells and positions, and keeps the entity that each cell holds. World positions
 * pass through the transform into local space, where each axis is worked out alone by CentreOf and
 * its inverse NearestTo. Positions are clamped to the grid but cell coordinates are not, so reads
 * and writes by cell check the bounds. `cells` and `transform` must be set before they are used.
 */
#include "game/plugins/grid/grid_comp.h"

#include <algorithm>
#include <stdexcept>

namespace QuarnPlugins::Grid {
namespace {

// The two axes obey the same rules: `count` cells of width `size`, centred on zero.

float CentreOf(int index, float size, int count) {
    // With 3 cells of width 2 the centres lie at -2, 0 and 2.
    return size * static_cast<float>(index) + size / 2 - size * static_cast<float>(count) / 2;
}

int NearestTo(float coordinate, float size, int count) {
    const int index = Engine::RoundToInt((coordinate - CentreOf(0, size, count)) / size);
    // The lower bound is applied last, so a grid with no cells gives 0 rather than -1.
    return std::max(0, std::min(index, count - 1));
}

bool Contains(std::span<const Vector2i> offsets, Vector2i offset) {
    return std::ranges::find(offsets, offset) != offsets.end();
}

}  // namespace

Vector3 GridComp::GridPosToLocalPos(Vector2i cell) const {
    return {CentreOf(cell.x, cellSize.x, sizeX), 0, CentreOf(cell.y, cellSize.y, sizeZ)};
}

Vector3 GridComp::GridPosToWorldPos(Vector2i cell) const {
    return transform->TransformPoint(GridPosToLocalPos(cell));
}

Vector2i GridComp::LocalPosToGridPos(const Vector3& localPos) const {
    return {NearestTo(localPos.x, cellSize.x, sizeX), NearestTo(localPos.z, cellSize.y, sizeZ)};
}

Vector2i GridComp::WorldPosToGridPos(const Vector3& worldPos) const {
    return LocalPosToGridPos(transform->InverseTransformPoint(worldPos));
}

Vector3 GridComp::SnapLocalPos(const Vector3& localPos) const {
    return GridPosToLocalPos(LocalPosToGridPos(localPos));
}

Vector3 GridComp::SnapWorldPos(const Vector3& worldPos) const {
    return GridPosToWorldPos(WorldPosToGridPos(worldPos));
}

Entity GridComp::GetCell(Vector2i cell) const {
    return IsOutOfBounds(cell) ? Entity::Null : cells->at(IndexOf(cell));
}

void GridComp::SetCell(Entity entity, GridPositionComp& position, Vector2i cell) {
    // Storing may throw, so it goes first and `position` changes on success alone.
    Store(cell, entity);
    position.gridPos = cell;
}

// A ray that starts off the grid ends at once, even if it points towards it. A miss resets
// `hitInfo`.
bool GridComp::RayCast(Vector2i startPos, Vector2i dir, HitInfo& hitInfo,
                       bool ignoreStartPos) const {
    for (Vector2i pos = ignoreStartPos ? startPos + dir : startPos; !IsOutOfBounds(pos);
         pos = pos + dir) {
        if (!IsEmpty(pos)) {
            hitInfo = {GetCell(pos), pos};
            return true;
        }
        // A zero step would look at the same empty cell for ever.
        if (dir == Vector2i::Zero) break;
    }
    hitInfo = {};
    return false;
}

bool GridComp::IsNeighbor(Vector2i pos, Vector2i neighbor) {
    return Contains(sideOffsets, neighbor - pos);
}

bool GridComp::IsNeighborAll(Vector2i pos, Vector2i neighbor) {
    return Contains(allOffsets, neighbor - pos);
}

std::size_t GridComp::IndexOf(Vector2i cell) const {
    // With sizeZ 4, cell (2, 1) is at 2 * 4 + 1 = 9. Callers check the bounds first, since (0, 4)
    // would give 4, the place of cell (1, 0).
    return static_cast<std::size_t>(cell.x) * sizeZ + cell.y;
}

// NOLINTNEXTLINE(readability-make-member-function-const): the cells are shared, but its own
void GridComp::Store(Vector2i cell, Entity entity) {
    if (IsOutOfBounds(cell)) throw std::out_of_range("the grid has no cell " + cell.ToString());
    cells->at(IndexOf(cell)) = entity;
}

}  // namespace QuarnPlugins::Grid
