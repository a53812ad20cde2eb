#pragma once

#include "game/plugins/grid/grid_comp.h"

namespace QuarnPlugins::Grid {

/// Puts the elements that a scene begins with into their cells.
class GridSystem final : public Quarn::Ecs::System {
public:
    using TransformComp = Quarn::QuarnEcsIntegration::Components::TransformComp;

    void Awake() override { gridElementsFilter.ForEach(PlaceElements); }

    /// An element authored outside its grid is listed in the nearest cell. One without a grid is
    /// reported and left where it is.
    static void PlaceElements(Entity element, GridPositionComp& position, TransformComp& view);

private:
    Quarn::Ecs::Filter<GridPositionComp, TransformComp> gridElementsFilter;

    ENGINE_DESCRIBE(GridSystem, (Quarn::Ecs::System), gridElementsFilter)
};

}  // namespace QuarnPlugins::Grid
