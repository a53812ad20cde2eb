#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"

namespace TheGame::Scripts::Prototypes {

using Cell2D = glm::ivec2;
using Cell3D = glm::ivec3;
/// The keys of a cell, and then of the eight around it in its x-y plane, clockwise from the left.
using NineKeys = std::array<int, 9>;

/// Lists of indices by cell key. A key that the grid lacks holds nothing and takes nothing.
class Buckets {
public:
    explicit Buckets(std::size_t count = 0) : lists(count) {}

    const std::vector<int>& operator[](int key) const { return Has(key) ? lists[key] : none; }
    void Add(int key, int index);
    /// Empties every list, and keeps their room.
    void Clear();

private:
    bool Has(int key) const { return key >= 0 && key < std::ssize(lists); }

    std::vector<std::vector<int>> lists;
    std::vector<int> none;
};

/// A cube of cells with a corner at the origin. There is one for the whole program.
class SpatialHashing {
public:
    static float CellSize();
    static void SetCellSize(float size);
    static int Dimensions();  ///< cells along each axis
    static void SetDimensions(int count);

    /// Truncates toward zero.
    static Cell3D GetCell(const Engine::Vector3& position);
    static bool Contains(const Cell3D& cell);
    static int Hash(const Cell3D& cell);
    static NineKeys GetNearbyKeys(const Cell3D& cell);
};

/// A square of cells with a corner at the origin, and the indices listed in each.
class SpatialHashing2D {
public:
    SpatialHashing2D(float cellSize, int dimensions);

    /// Truncates toward zero.
    Cell2D GetCellPosition(const Engine::Vector3& position) const;
    bool Contains(const Cell2D& cell) const;
    int Hash(const Cell2D& cell) const;
    NineKeys GetNearbyKeys(const Cell2D& cell) const;

    void SetHash(int hash, int index) { hashGrid.Add(hash, index); }
    void ClearHashGrid() { hashGrid.Clear(); }
    /// What the nine cells hold. The next call refills the list.
    const std::vector<int>& GetNeighborIdx(const Cell2D& cell);

private:
    Buckets hashGrid;
    float cellSize;
    int dimensions;
    std::vector<int> neighborList;
};

}  // namespace TheGame::Scripts::Prototypes
