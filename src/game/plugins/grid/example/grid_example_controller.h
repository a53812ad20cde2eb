#pragma once

#include "scene/binding/easy_level_controller.h"

namespace QuarnPlugins::Grid::Example {

/// A level that shows the grid on its own.
class GridExampleController final : public QuarnEcs::EasyLevelController {
public:
    struct Context {
        Engine::ObjectTemplate element;  ///< placed by a tap; must author a `GridPositionComp`

        ENGINE_DESCRIBE(Context, (), element)
    };

    Context context;

    void OnInject() override;
    void AddSystems() override;

private:
    ENGINE_DESCRIBE(GridExampleController, (QuarnEcs::EasyLevelController), context)
};

}  // namespace QuarnPlugins::Grid::Example
