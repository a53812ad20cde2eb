/*
 * Names the game's component and tag types for the entity framework, and compiles the framework's
 * array for each of the components. GameTypes builds the list that InstallGame appends to the
 * scene layer's types and hands to TypeManager. The explicit instantiations at the end are a
 * second, separate list of the same components, so a new component belongs in both, while a new
 * tag belongs in GameTypes alone. Both uses need the full definition of each type, which is why
 * the headers of so many systems are included here.
 */
#include "game/instances/game_types.h"

#include "game/common/collectibles/collectible_comp.h"
#include "game/common/collectibles/collectible_ui_comp.h"
#include "game/common/collectibles/player_simple_move_system.h"
#include "game/play/camera/render_canvas_holder_comp.h"
#include "game/play/fluid/absorbation_system.h"
#include "game/play/fluid/flow_path_comp.h"
#include "game/play/fluid/fluid_comp.h"
#include "game/play/fluid/fluid_flow_in_pipe_system.h"
#include "game/play/fluid/fluid_spawn_system.h"
#include "game/play/map/world_grid_position_comp.h"
#include "game/play/map/world_states_comp.h"
#include "game/play/money/money_collector_system.h"
#include "game/play/money/send_message_system.h"
#include "game/play/pipes/merge_system.h"
#include "game/play/pipes/outline_comp.h"
#include "game/play/pipes/pipe_bounce_system.h"
#include "game/play/pipes/pipe_comp.h"
#include "game/play/pipes/pipe_flip_animation_system.h"
#include "game/play/pipes/pipe_input_system.h"
#include "game/play/pipes/pipe_release_system.h"
#include "game/play/pipes/pipe_replacing_system.h"
#include "game/play/pipes/wrong_replacing_effect_system.h"
#include "game/play/shop/create_from_pipe_menu_comp.h"
#include "game/play/shop/event_trigger_ui_system.h"
#include "game/play/shop/shop_comps.h"
#include "game/play/tutorial/hand_movement_comp.h"
#include "game/play/tutorial/tutorial_comp.h"
#include "game/plugins/grid/grid_comp.h"
#include "game/shell/screens/end_popup_systems.h"
#include "game/shell/screens/in_game_ui_system.h"
#include "game/shell/screens/pause_button_comp.h"
#include "game/shell/screens/pause_ui_system.h"

namespace QuarnGame {

namespace Play = TheGame::Scripts;
using Quarn::Ecs::TypeLists;

// Builds the list afresh on each call and keeps no state; nothing takes effect until the result
// reaches TypeManager::SetTypes. Ids follow the order of the list, so a type inserted in the
// middle moves the ids of those after it, and one added at the end of the components still moves
// the tags.
TypeLists GameTypes() {
    // Inside this namespace a plain UI means QuarnGame::UI, while Play::UI means
    // TheGame::Scripts::UI, so the prefix decides which type is found. The order here is the one
    // that counts for ids; the instantiations below are sorted by name and have no say in it.
    const auto components = TypeLists::Of<
        UI::PauseButtonComp, UI::SettingsToggleComp, Collectibles::CollectibleComp,
        Collectibles::CollectibleUIComp, Collectibles::PlayerMoveComp,
        Play::WorldMap::WorldStatesComp, Play::WorldGrid::WorldGridPositionComp,
        Play::UI::PointerDownComp, Play::UI::PipeSelectionMenuComp, Play::UI::RerollButtonComp,
        Play::UI::BuyCardButtonComp, Play::UI::CreateFromPipeMenuComp,
        Play::Tutorial::SecondTutorialComp, Play::Tutorial::HandMovementComp,
        Play::Tutorial::TutorialInitializeComp, Play::Tutorial::TutorialComp,
        Play::Outline::OutlineComp, Play::MoneyCollector::MoneyCollectorComp,
        Play::Messages::SendMessageComp, Play::Messages::MessagesComp,
        Play::Merge::ToMergeEffectComp, Play::Pipe::PipeInputComp, Play::Pipe::FlowPathHolderComp,
        Play::Pipe::FlowPathComp, Play::Pipe::FluidFlowInPipeComp, Play::Pipe::BouncePipeComp,
        Play::Pipe::PipeFlipComp, Play::Pipe::PipeSnapEffectComp, Play::Pipe::UndoPipeEffectComp,
        Play::Pipe::PipeReleaseSuccessComp, Play::Pipe::PipeReleaseFailComp,
        Play::Pipe::PipeReplacingComp, Play::Pipe::PipeComp, Play::Pipe::WrongReplacingComp,
        Play::FluidSpawner::FluidSpawnerComp, Play::Fluid::FluidComp,
        Play::CamMovement::RenderCanvasHolderComp, Play::Absorbation::AbsorbationAreaComp,
        Play::Absorbation::AbsorbeFluidComp, QuarnPlugins::Grid::GridComp,
        QuarnPlugins::Grid::GridPositionComp>();
    // Tags form a list of their own and get no DynamicArray below. Similar names can fall on
    // either side: FirstTutorialTag and ThirdTutorialTag are listed here, but SecondTutorialComp
    // is among the components, as PointerDownComp is beside OnPointerDownTag.
    const auto tags =
        TypeLists::Of<UI::ContinueButtonTag, UI::LevelNoTextTag, UI::RestartButtonTag,
                      Collectibles::CollectibleCanvasTargetTag, Collectibles::CollectibleTargetTag,
                      Play::WorldMap::StateCompleteTag, Play::UI::OnPointerDownTag,
                      Play::Tutorial::FirstTutorialTag, Play::Tutorial::ThirdTutorialTag,
                      Play::MoneyCollector::DisableMoneyCollectorTag,
                      Play::Messages::SpriteMessageTag, Play::Pipe::SelectedPipeTag,
                      Play::Pipe::CannotSellTag, Play::Pipe::CantEnterPipeTag,
                      Play::Pipe::PipeReleaseTag, Play::Pipe::StaticPipeTag,
                      Play::FluidSpawner::DisableSpawnPipeTag>();
    // Components come first, so the ids of the tags depend on how many components there are.
    return components + tags;
}

}  // namespace QuarnGame

// The array, with its enumerator, of every component above. Naming them here compiles each
// operation for each of them, also those that no pool calls.
namespace Quarn::Ecs {

// An explicit instantiation compiles every member of the array, so a component that lacks an
// operation some member needs stops the build here, even if nothing calls that member. Each line
// may appear only once in the whole program. The names are written out in full because the alias
// Play belongs to QuarnGame and is not visible in this namespace.
template class DynamicArray<QuarnGame::Collectibles::CollectibleComp>;
template class DynamicArray<QuarnGame::Collectibles::CollectibleUIComp>;
template class DynamicArray<QuarnGame::Collectibles::PlayerMoveComp>;
template class DynamicArray<QuarnGame::UI::PauseButtonComp>;
template class DynamicArray<QuarnGame::UI::SettingsToggleComp>;
template class DynamicArray<QuarnPlugins::Grid::GridComp>;
template class DynamicArray<QuarnPlugins::Grid::GridPositionComp>;
template class DynamicArray<TheGame::Scripts::Absorbation::AbsorbationAreaComp>;
template class DynamicArray<TheGame::Scripts::Absorbation::AbsorbeFluidComp>;
// The defaulted comparison of this component is deleted as soon as it gains a field that cannot be
// compared, and any array member that compares elements would then fail to compile at this line.
template class DynamicArray<TheGame::Scripts::CamMovement::RenderCanvasHolderComp>;
template class DynamicArray<TheGame::Scripts::Fluid::FluidComp>;
template class DynamicArray<TheGame::Scripts::FluidSpawner::FluidSpawnerComp>;
template class DynamicArray<TheGame::Scripts::Merge::ToMergeEffectComp>;
template class DynamicArray<TheGame::Scripts::Messages::MessagesComp>;
template class DynamicArray<TheGame::Scripts::Messages::SendMessageComp>;
template class DynamicArray<TheGame::Scripts::MoneyCollector::MoneyCollectorComp>;
template class DynamicArray<TheGame::Scripts::Outline::OutlineComp>;
template class DynamicArray<TheGame::Scripts::Pipe::BouncePipeComp>;
template class DynamicArray<TheGame::Scripts::Pipe::FlowPathComp>;
template class DynamicArray<TheGame::Scripts::Pipe::FlowPathHolderComp>;
template class DynamicArray<TheGame::Scripts::Pipe::FluidFlowInPipeComp>;
template class DynamicArray<TheGame::Scripts::Pipe::PipeComp>;
template class DynamicArray<TheGame::Scripts::Pipe::PipeFlipComp>;
template class DynamicArray<TheGame::Scripts::Pipe::PipeInputComp>;
template class DynamicArray<TheGame::Scripts::Pipe::PipeReleaseFailComp>;
template class DynamicArray<TheGame::Scripts::Pipe::PipeReleaseSuccessComp>;
template class DynamicArray<TheGame::Scripts::Pipe::PipeReplacingComp>;
template class DynamicArray<TheGame::Scripts::Pipe::PipeSnapEffectComp>;
template class DynamicArray<TheGame::Scripts::Pipe::UndoPipeEffectComp>;
template class DynamicArray<TheGame::Scripts::Pipe::WrongReplacingComp>;
template class DynamicArray<TheGame::Scripts::Tutorial::HandMovementComp>;
template class DynamicArray<TheGame::Scripts::Tutorial::SecondTutorialComp>;
template class DynamicArray<TheGame::Scripts::Tutorial::TutorialComp>;
template class DynamicArray<TheGame::Scripts::Tutorial::TutorialInitializeComp>;
template class DynamicArray<TheGame::Scripts::UI::BuyCardButtonComp>;
template class DynamicArray<TheGame::Scripts::UI::CreateFromPipeMenuComp>;
template class DynamicArray<TheGame::Scripts::UI::PipeSelectionMenuComp>;
template class DynamicArray<TheGame::Scripts::UI::PointerDownComp>;
template class DynamicArray<TheGame::Scripts::UI::RerollButtonComp>;
template class DynamicArray<TheGame::Scripts::WorldGrid::WorldGridPositionComp>;
template class DynamicArray<TheGame::Scripts::WorldMap::WorldStatesComp>;

}  // namespace Quarn::Ecs
