#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/plugins/grid/neighbors.h"
#include "scene/binding/serialized_component.h"

namespace QuarnPlugins::Grid {

using Engine::Vector2, Engine::Vector3, Quarn::Ecs::Entity;

/// An element's place on a grid.
struct GridPositionComp : Quarn::Ecs::IComponent {
    Vector2i gridPos;
    Entity grid = Entity::Null;

    bool operator==(const GridPositionComp&) const = default;
    ENGINE_DESCRIBE(GridPositionComp, (), gridPos)
};

/// A rectangle of cells, each with room for one entity, centred on a transform and lying in its
/// x-z plane. A cell's x is its column and its y the row along z.
struct GridComp : Quarn::Ecs::IComponent {
    struct HitInfo {
        Entity entity = Entity::Null;
        Vector2i pos;
    };

    struct CellReader {
        const GridComp* grid;
        Entity operator()(Vector2i cell) const { return grid->GetCell(cell); }
    };
    using Positions = Neighbors<std::identity>;
    using Entities = Neighbors<CellReader>;

    int sizeX = 0;
    int sizeZ = 0;
    Vector2 cellSize;
    std::shared_ptr<std::vector<Entity>> cells;  ///< column after column
    Engine::Ref<Engine::Transform> transform;

    /// The cell's centre.
    Vector3 GridPosToLocalPos(Vector2i cell) const;
    Vector3 GridPosToLocalPos(int x, int z) const { return GridPosToLocalPos({x, z}); }
    Vector3 GridPosToWorldPos(Vector2i cell) const;
    Vector3 GridPosToWorldPos(int x, int z) const { return GridPosToWorldPos({x, z}); }

    /// The nearest cell of the grid; from exactly between two, the one with the even index.
    Vector2i LocalPosToGridPos(const Vector3& localPos) const;
    Vector2i WorldPosToGridPos(const Vector3& worldPos) const;
    Vector3 SnapLocalPos(const Vector3& localPos) const;
    Vector3 SnapWorldPos(const Vector3& worldPos) const;

    // A cell outside the grid reads as empty; writing to one throws `std::out_of_range`.
    Entity GetCell(Vector2i cell) const;
    Entity GetCell(int x, int z) const { return GetCell({x, z}); }
    void SetCell(Entity entity, GridPositionComp& position, Vector2i cell);
    void SetCell(Entity entity, GridPositionComp& position, int x, int z) {
        SetCell(entity, position, {x, z});
    }
    void SetEmpty(Vector2i cell) { Store(cell, Entity::Null); }
    void SetEmpty(int x, int z) { SetEmpty({x, z}); }
    bool IsEmpty(Vector2i cell) const { return GetCell(cell) == Entity::Null; }
    bool IsEmpty(int x, int z) const { return IsEmpty({x, z}); }
    bool IsOutOfBounds(Vector2i cell) const { return IsOutOfBounds(cell.x, cell.y); }
    bool IsOutOfBounds(int x, int z) const { return x < 0 || z < 0 || x >= sizeX || z >= sizeZ; }

    /// Steps by `dir` to the first full cell. With no direction it looks at the start alone.
    bool RayCast(Vector2i startPos, Vector2i dir, HitInfo& hitInfo, bool ignoreStartPos) const;

    // The four cells at the sides, or all eight, whether or not they are on the grid.
    static Positions GetNeighborPositions(Vector2i pos) { return {pos, sideOffsets, {}}; }
    static Positions GetNeighborPositionsAll(Vector2i pos) { return {pos, allOffsets, {}}; }
    Entities GetNeighborEntities(Vector2i pos) const { return {pos, sideOffsets, {this}}; }
    Entities GetNeighborEntitiesAll(Vector2i pos) const { return {pos, allOffsets, {this}}; }
    static bool IsNeighbor(Vector2i pos, Vector2i neighbor);
    static bool IsNeighborAll(Vector2i pos, Vector2i neighbor);

    bool operator==(const GridComp&) const = default;

private:
    std::size_t IndexOf(Vector2i cell) const;
    void Store(Vector2i cell, Entity entity);

    ENGINE_DESCRIBE(GridComp, (), sizeX, sizeZ, cellSize)
};

}  // namespace QuarnPlugins::Grid
