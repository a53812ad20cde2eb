/*
 * Hands the registry the behaviours of the grid, metaball and spline plug-ins, with one call for
 * each plug-in.
 */
#include "game/plugins/register_types.h"

#include "engine/reflect/type_registry.h"
#include "game/plugins/grid/example/grid_example_controller.h"
#include "game/plugins/grid/grid_serialized.h"
#include "game/plugins/metaball/meta_ball_canvas_mono.h"
#include "game/plugins/spline/bezier_spline.h"
#include "game/plugins/spline/spline_walker_test.h"

namespace QuarnPlugins {

void RegisterPluginTypes(Engine::TypeRegistry& types) {
    // The grid's runtime components are not listed, since GridSerialized and
    // GridPositionSerialized build them.
    types.Add<Grid::GridSerialized, Grid::GridPositionSerialized,
              Grid::Example::GridExampleController>();
    types.Add<MetaBalls::MetaBallCanvasMono>();
    types.Add<Spline::BezierSpline, Spline::SplineWalkerTest>();
}

}  // namespace QuarnPlugins
