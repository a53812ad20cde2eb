#pragma once

#include "game/plugins/grid/example/grid_example_controller.h"
#include "game/plugins/grid/grid_comp.h"
#include "scene/input/input_listener_comp.h"

namespace QuarnPlugins::Grid::Example {

/// A tap fills an empty cell or empties a full one, and the elements keep to their grid as it
/// moves.
class GridTestSystem final : public Quarn::Ecs::System {
public:
    void Update() override;

private:
    using InputListenerComp = Quarn::QuarnEcsIntegration::Input::InputListenerComp;

    void Toggle(GridComp& grid, Vector2i cell);

    Quarn::Ecs::Filter<GridComp, InputListenerComp> gridFilter;
    std::shared_ptr<GridExampleController::Context> context;

    ENGINE_DESCRIBE(GridTestSystem, (Quarn::Ecs::System), gridFilter, context)
};

}  // namespace QuarnPlugins::Grid::Example
