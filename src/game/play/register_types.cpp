/*
 * Hands the registry the behaviour types of the board, from pipes and fluid to shop, tutorial and
 * prototypes. The list is kept by hand, so a new type needs both its include and an entry here.
 * The types of one namespace share one Add call, and the result lives entirely in the registry
 * that the caller passes in.
 */
#include "game/play/register_types.h"

#include "engine/reflect/type_registry.h"
#include "game/play/camera/render_canvas_holder_comp.h"
#include "game/play/decoration/bobbing_children.h"
#include "game/play/decoration/bound_color_changer.h"
#include "game/play/decoration/buy_card_content_mono.h"
#include "game/play/fluid/absorbation_system.h"
#include "game/play/fluid/drop_streak.h"
#include "game/play/fluid/flow_path_comp.h"
#include "game/play/fluid/fluid_comp.h"
#include "game/play/fluid/fluid_flow_in_pipe_system.h"
#include "game/play/fluid/fluid_spawn_system.h"
#include "game/play/map/region_shape.h"
#include "game/play/map/world_grid_position_comp.h"
#include "game/play/map/world_states_comp.h"
#include "game/play/money/money_collector_system.h"
#include "game/play/money/send_message_system.h"
#include "game/play/pipes/held_pipe_lift.h"
#include "game/play/pipes/outline_comp.h"
#include "game/play/pipes/pipe_comp.h"
#include "game/play/pipes/pipe_input_system.h"
#include "game/play/pipes/world_pos_snap_to_grid.h"
#include "game/play/prototypes/border_test_mono.h"
#include "game/play/prototypes/metaball_test_mono.h"
#include "game/play/prototypes/rigidbody_test_mono.h"
#include "game/play/prototypes/simple_fluid_physics_system.h"
#include "game/play/prototypes/test_mono.h"
#include "game/play/shop/event_trigger_ui_system.h"
#include "game/play/shop/shop_comps.h"
#include "game/play/tutorial/cutout_image.h"
#include "game/play/tutorial/tutorial_comp.h"

namespace TheGame::Scripts {

void RegisterPlayTypes(Engine::TypeRegistry& types) {
    types.Add<CamMovement::RenderCanvasHolderSerialized>();
    types.Add<Absorbation::AbsorbationAreaSerialized>();
    // Add takes a pack of types, so the same call serves for one type or, as here, for nine.
    types.Add<Pipe::FlowPathSerialized, Pipe::FlowPathHolderSerialized,
              Pipe::FluidFlowInPipeSerialized, Pipe::PipeSerialized, Pipe::StaticPipeTagSerialized,
              Pipe::CannotSellSerialized, Pipe::PipeInputSerialized, Pipe::WorldPosSnapToGrid,
              Pipe::HeldPipeLift>();
    types.Add<Fluid::FluidSerialized, Fluid::DropStreak>();
    // SaveSystem also looks for this type on the prefabs of the cards, to tell whether a damaged
    // save still has a tap.
    types.Add<FluidSpawner::FluidSpawnerSerialized>();
    types.Add<WorldGrid::WorldGridPositionSerialized>();
    types.Add<WorldMap::RegionShape, WorldMap::WorldStatesSerialized>();
    // The other half of that check: a damaged save that lacks either type among its pipes starts
    // afresh.
    types.Add<MoneyCollector::MoneyCollectorSerialized>();
    types.Add<Messages::MessagesSerialized>();
    types.Add<Outline::NotOutlineableMesh, Outline::OutlineSerialized>();
    types.Add<UI::PointerClickMono, UI::PointerDownSerialized, UI::PipeSelectionMenuSerialized,
              UI::BuyCardButtonSerialized, UI::RerollButtonSerialized>();
    types.Add<Tutorial::CutoutImage, Tutorial::TutorialSerialized,
              Tutorial::TutorialInitializeSerialized>();
    types.Add<Decoration::AnimatingColorChanger, Decoration::MaterialAnimatingColorChanger,
              Decoration::BoundColorChanger, Decoration::BuyCardContentMono>();
    // SimpleFluidController is listed without SimpleFluidPhysicsSystem, because its AddSystems
    // gives that system to the manager in code.
    types.Add<Prototypes::TestMono, Prototypes::MetaballTestMono, Prototypes::RigidbodyTestMono,
              Prototypes::BorderTestMono, Prototypes::SimpleFluidController>();
}

}  // namespace TheGame::Scripts
