/*
 * Turns positions into cells and cells into integer keys, by which lists of indices are found. The
 * helpers work on cubes; the square grid uses them with z = 0, so both classes share one key
 * formula. SpatialHashing keeps only its settings, run-local, while SpatialHashing2D owns its size
 * and its lists. A user clears the grid, adds indices under their keys and then asks for the
 * neighbours of a cell.
 */
#include "game/play/prototypes/spatial_hashing.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "game/plugins/grid/neighbors.h"

namespace TheGame::Scripts::Prototypes {
namespace {

struct SharedGrid {
    float cellSize = 1;
    int dimensions = 10;
};

// The square is the cube's layer z = 0.

Cell3D CellAt(const Engine::Vector3& position, float cellSize) {
    // The cell size must not be zero. Truncation makes cell 0 reach to both sides of the origin:
    // with size 1, -0.4 and 0.4 both land in it.
    const Engine::Vector3 scaled = position / cellSize;
    return {Engine::TruncateToInt(scaled.x), Engine::TruncateToInt(scaled.y),
            Engine::TruncateToInt(scaled.z)};
}

bool IsInside(const Cell3D& cell, int dimensions) {
    return std::min({cell.x, cell.y, cell.z}) >= 0 &&
           std::max({cell.x, cell.y, cell.z}) < dimensions;
}

/// Unsigned, because the key of a cell far outside may wrap.
int KeyOf(const glm::uvec3& cell, unsigned dimensions) {
    // With 100 cells per axis, (3, 2, 0) gives 3 + 100 * 2 = 203. Keys are unique only inside the
    // grid: the cell left of (0, 5) gets 499, which is also the key of (99, 4). A user of
    // neighbour keys must therefore still check distances, as SimpleFluidPhysicsSystem does.
    return static_cast<int>(cell.x + dimensions * (cell.y + dimensions * cell.z));
}

NineKeys KeysAround(const glm::uvec3& cell, int dimensions) {
    // The cell's own key takes the first place, and the offsets fill the eight after it.
    NineKeys keys{KeyOf(cell, dimensions)};
    std::ranges::transform(QuarnPlugins::Grid::allOffsets, keys.begin() + 1, [&](auto offset) {
        return KeyOf(cell + glm::uvec3(offset.x, offset.y, 0), dimensions);
    });
    return keys;
}

}  // namespace

void Buckets::Add(int key, int index) {
    if (Has(key)) lists[key].push_back(index);
}

void Buckets::Clear() {
    for (auto& list : lists) list.clear();
}

float SpatialHashing::CellSize() {
    return Engine::RunLocal<SharedGrid>().cellSize;
}
void SpatialHashing::SetCellSize(float size) {
    Engine::RunLocal<SharedGrid>().cellSize = size;
}
int SpatialHashing::Dimensions() {
    return Engine::RunLocal<SharedGrid>().dimensions;
}
// Keys made earlier no longer fit after a change: (3, 2, 0) is 23 with 10 cells per axis and 43
// with 20.
void SpatialHashing::SetDimensions(int count) {
    Engine::RunLocal<SharedGrid>().dimensions = count;
}

Cell3D SpatialHashing::GetCell(const Engine::Vector3& position) {
    return CellAt(position, CellSize());
}
bool SpatialHashing::Contains(const Cell3D& cell) {
    return IsInside(cell, Dimensions());
}
int SpatialHashing::Hash(const Cell3D& cell) {
    return KeyOf(cell, Dimensions());
}
NineKeys SpatialHashing::GetNearbyKeys(const Cell3D& cell) {
    return KeysAround(cell, Dimensions());
}

// One list per cell, so 100 per axis makes 10000. The cast comes before the product, which is then
// computed in the wider type.
SpatialHashing2D::SpatialHashing2D(float cellSize, int dimensions)
    : hashGrid(static_cast<std::size_t>(dimensions) * dimensions),
      cellSize(cellSize),
      dimensions(dimensions) {}

Cell2D SpatialHashing2D::GetCellPosition(const Engine::Vector3& position) const {
    return CellAt(position, cellSize);
}
bool SpatialHashing2D::Contains(const Cell2D& cell) const {
    return IsInside({cell, 0}, dimensions);
}
int SpatialHashing2D::Hash(const Cell2D& cell) const {
    return KeyOf({cell, 0}, dimensions);
}
NineKeys SpatialHashing2D::GetNearbyKeys(const Cell2D& cell) const {
    return KeysAround({cell, 0}, dimensions);
}

// The cell's own list comes first, so a caller asking about a listed index finds that index too
// and has to skip it. Keys outside the grid add nothing.
const std::vector<int>& SpatialHashing2D::GetNeighborIdx(const Cell2D& cell) {
    neighborList.clear();
    for (const int key : GetNearbyKeys(cell))
        neighborList.insert(neighborList.end(), hashGrid[key].begin(), hashGrid[key].end());
    return neighborList;
}

}  // namespace TheGame::Scripts::Prototypes
