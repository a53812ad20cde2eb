#pragma once

#include "game/plugins/grid/grid_comp.h"

namespace QuarnPlugins::Grid {

/// Authors an empty grid centred on its own object.
class GridSerialized final : public Quarn::QuarnEcsIntegration::SerializedComponent<GridComp> {
public:
    /// Throws `std::invalid_argument` on a negative size.
    Quarn::Ecs::ComponentValue GetComponentData(Quarn::Ecs::World& world) override;
};

/// Authors an element of a grid.
class GridPositionSerialized final
    : public Quarn::QuarnEcsIntegration::SerializedComponent<GridPositionComp> {
public:
    Engine::Ref<GridSerialized> grid;  ///< may be null

    Quarn::Ecs::ComponentValue GetComponentData(Quarn::Ecs::World& world) override;
    /// Takes the scene's first grid. The authoring-time reset calls it.
    void FindGrid();

private:
    static void DescribeMore(Engine::TypeBuilder<GridPositionSerialized>& type);

    ENGINE_DESCRIBE(GridPositionSerialized, (SerializedComponent<GridPositionComp>), grid, FindGrid)
};

}  // namespace QuarnPlugins::Grid
