/*
 * Fixes the ids that component and tag types get from the order of the type lists, and checks how
 * component records are stored and looked up. GrownSlot shows the raw slot that a full pool adds,
 * before a record is written; a test sets this against the default record that a world writes.
 * SetTypes comes before ids are read or a world is built, as both depend on the lists.
 */
#include "game/instances/game_types.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "ecs/registry/id_managers.h"
#include "ecs/storage/component_pool.h"
#include "ecs/world.h"
#include "game/play/fluid/absorbation_system.h"
#include "game/play/fluid/flow_path_comp.h"
#include "game/play/fluid/fluid_flow_in_pipe_system.h"
#include "game/play/fluid/fluid_spawn_system.h"
#include "game/play/pipes/merge_system.h"
#include "game/play/pipes/pipe_input_system.h"
#include "game/play/pipes/pipe_replacing_system.h"
#include "game/play/shop/create_from_pipe_menu_comp.h"
#include "game/play/shop/shop_comps.h"
#include "game/play/tutorial/hand_movement_comp.h"
#include "game/play/tutorial/tutorial_comp.h"
#include "game/plugins/grid/grid_comp.h"
#include "scene/instances/scene_types.h"

namespace QuarnGame {
namespace {

namespace Ecs = Quarn::Ecs;
namespace Play = TheGame::Scripts;

/// 0, 1, ... count - 1.
std::vector<int> IdsBelow(int count) {
    std::vector<int> ids(static_cast<std::size_t>(count));
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

TEST(GameTypeLists, FixEveryIdAfterThoseOfTheSceneLayer) {
    // Ids follow the order of the joined lists, so one more component in the scene list moves the
    // game's components up by one.
    Ecs::TypeManager::SetTypes(Quarn::SceneTypes() + GameTypes());
    EXPECT_EQ(Ecs::ComponentIdManager::NumberOfComponents(), 80);
    // The names stand in the order of their ids: TweenComp is 0 and GridPositionComp 79. A type
    // added in the middle shifts those after it. A comma follows the last name too.
    EXPECT_EQ(Ecs::ComponentIdManager::GetComponentNames(IdsBelow(80)),
              "TweenComp,DebugNameComp,ButtonComp,TextComp,CollisionListenerComp,"
              "OnCollisionEnterEventComp,OnCollisionExitEventComp,CollisionListenerComp2D,"
              "OnCollisionEnterEventComp2D,OnCollisionExitEventComp2D,Rigidbody2DComp,"
              "RigidbodyComp,TriggerComp,TriggerEnteredEventComp,TriggerExitEventComp,"
              "TriggerComp2D,TriggerEnteredEventComp2D,TriggerExitEventComp2D,ParentComp,"
              "ParentTransformComp,InputListenerComp,JoystickListenerComp,JoystickComp,"
              "DestroyLaterComp,DestroyOutOfScreenComp,DestroyTogetherComp,NavAgentComp,"
              "ParticleComp,RagdollComp,CallLaterComp,LineRendererComp,SimpleMeshRendererComp,"
              "TransformComp,AnimatorComp,CameraComp,CamTargetFollowLookComp,CamTargetFollowComp,"
              "CamTargetLookComp,CamTargetSeeComp,PauseButtonComp,SettingsToggleComp,"
              "CollectibleComp,CollectibleUIComp,PlayerMoveComp,WorldStatesComp,"
              "WorldGridPositionComp,PointerDownComp,PipeSelectionMenuComp,RerollButtonComp,"
              "BuyCardButtonComp,CreateFromPipeMenuComp,SecondTutorialComp,HandMovementComp,"
              "TutorialInitializeComp,TutorialComp,OutlineComp,MoneyCollectorComp,SendMessageComp,"
              "MessagesComp,ToMergeEffectComp,PipeInputComp,FlowPathHolderComp,FlowPathComp,"
              "FluidFlowInPipeComp,BouncePipeComp,PipeFlipComp,PipeSnapEffectComp,"
              "UndoPipeEffectComp,PipeReleaseSuccessComp,PipeReleaseFailComp,PipeReplacingComp,"
              "PipeComp,WrongReplacingComp,FluidSpawnerComp,FluidComp,RenderCanvasHolderComp,"
              "AbsorbationAreaComp,AbsorbeFluidComp,GridComp,GridPositionComp,");
    EXPECT_EQ(Ecs::TagIdManager::NumberOfTags(), 20);
    // Tags are numbered apart from components, from ButtonClickedTag at 0 to DisableSpawnPipeTag
    // at 19. Two of the names end in Comp but belong to tags.
    EXPECT_EQ(Ecs::TagIdManager::GetTagNames(IdsBelow(20)),
              "ButtonClickedTag,ParentNoRotationSyncComp,FollowerCamTagComp,ContinueButtonTag,"
              "LevelNoTextTag,RestartButtonTag,CollectibleCanvasTargetTag,CollectibleTargetTag,"
              "StateCompleteTag,OnPointerDownTag,FirstTutorialTag,ThirdTutorialTag,"
              "DisableMoneyCollectorTag,SpriteMessageTag,SelectedPipeTag,CannotSellTag,"
              "CantEnterPipeTag,PipeReleaseTag,StaticPipeTag,DisableSpawnPipeTag,");
}

/// The slot that a pool of 64 rows makes for a 65th, before anything is written into it.
template <class T>
T GrownSlot() {
    Ecs::ComponentPool<T> pool;
    // The bound is inclusive: rows 0 to 64 make 65 calls, and the last no longer fits in the first
    // block. The slot is returned as a copy because the pool ends with the function.
    for (int row = 0; row <= 64; ++row) pool.AddComponent();
    return pool.Item(64);
}

TEST(GameTypeLists, APoolGrowsFrom64To128RowsAndANewSlotHoldsZeroes) {
    using Merge = Play::Merge::ToMergeEffectComp;
    Ecs::ComponentPool<Merge> pool;
    EXPECT_EQ(pool.Capacity(), 64);
    for (int row = 0; row < 64; ++row) {
        pool.AddComponent();
        // Generation 1 keeps even row 0 apart from an all-zero slot, so a row lost in the move to
        // the larger block would show.
        pool.Item(row).toMergeEntity = Entity(nullptr, row, 1);
        pool.Item(row).initialPos.x = static_cast<float>(row);
    }
    // A full pool has not grown yet; it doubles when the next row asks for room.
    EXPECT_EQ(pool.Capacity(), 64);
    pool.AddComponent();
    EXPECT_EQ(pool.Capacity(), 128);
    for (int row = 0; row < 64; ++row) {
        EXPECT_EQ(pool.Item(row).toMergeEntity, Entity(nullptr, row, 1));
        EXPECT_EQ(pool.Item(row).initialPos.x, static_cast<float>(row));
    }
    // Entity() is index 0 of generation 0, unlike the field's default, which names no entity, so
    // it has to be spelled out here.
    EXPECT_EQ(pool.Item(64), Merge{.toMergeEntity = Entity()});

    Ecs::ComponentPool<Merge> pinned;
    const int iterations = 1;
    // Pinned, the pool keeps its block of 64; the 65th row is held outside it, yet Item(64) still
    // reaches it and finds zeroes as above.
    pinned.PinWhile(iterations);
    for (int row = 0; row <= 64; ++row) pinned.AddComponent();
    EXPECT_EQ(pinned.Capacity(), 64) << "the row waits beside the block";
    EXPECT_EQ(pinned.Item(64), Merge{.toMergeEntity = Entity()});
}

// The records name no entity by default, and that is what the world writes into a new row; only
// the slot it writes over holds entity 0 of generation 0.
TEST(GameTypeLists, AGrownSlotHoldsEveryEntityAsZeroWhileANewRecordHoldsNone) {
    namespace Pipe = Play::Pipe;
    using Tutorial = Play::Tutorial::TutorialComp;
    // Each reader builds a pool of its own component type, and std::function gives the different
    // lambdas one type for the table. The text names the field in a failure.
    const std::pair<const char*, std::function<Entity()>> fields[] = {
        {"HandMovementComp",
         [] { return GrownSlot<Play::Tutorial::HandMovementComp>().pipeEntity; }},
        {"TutorialComp.rerollButtonEntity",
         [] { return GrownSlot<Tutorial>().rerollButtonEntity; }},
        {"TutorialComp.usedbuyPipeButton", [] { return GrownSlot<Tutorial>().usedbuyPipeButton; }},
        {"TutorialComp.lastPlacedEntity", [] { return GrownSlot<Tutorial>().lastPlacedEntity; }},
        {"ToMergeEffectComp",
         [] { return GrownSlot<Play::Merge::ToMergeEffectComp>().toMergeEntity; }},
        {"PipeInputComp", [] { return GrownSlot<Pipe::PipeInputComp>().holdedPipeEntity; }},
        {"PipeReplacingComp", [] { return GrownSlot<Pipe::PipeReplacingComp>().otherPipeEntity; }},
        {"FlowPathComp", [] { return GrownSlot<Pipe::FlowPathComp>().pipeEntity; }},
        {"FluidFlowInPipeComp", [] { return GrownSlot<Pipe::FluidFlowInPipeComp>().pipeEntity; }},
        {"FluidSpawnerComp",
         [] { return GrownSlot<Play::FluidSpawner::FluidSpawnerComp>().spawnedLastFluid; }},
        {"CreateFromPipeMenuComp",
         [] { return GrownSlot<Play::UI::CreateFromPipeMenuComp>().buyCardButtonEntity; }},
        {"BuyCardButtonComp", [] { return GrownSlot<Play::UI::BuyCardButtonComp>().imageEntity; }},
        {"GridPositionComp", [] { return GrownSlot<QuarnPlugins::Grid::GridPositionComp>().grid; }},
    };
    for (const auto& [field, read] : fields) {
        const Entity held = read();
        EXPECT_EQ(held.id.idx, 0) << field;
        EXPECT_EQ(held.id.generationId, 0) << field;
    }

    Ecs::TypeManager::SetTypes(Quarn::SceneTypes() + GameTypes());
    Ecs::World world(64);
    Entity last;
    // The 65th entity brings the last component into a grown slot as well, but here the default
    // record is written over the zeroes, so the field reads as null and not as entity 0.
    for (int row = 0; row <= 64; ++row) {
        last = world.NewEntity();
        last.AddComponent<Pipe::PipeInputComp>();
    }
    EXPECT_TRUE(last.GetComponent<Pipe::PipeInputComp>().holdedPipeEntity.IsNull());
}

TEST(GameTypeLists, ArraysFindAnyMarkerButAListOnlyByIdentity) {
    // The 1 is room and not a count, as the array starts out empty. Two records of this type
    // compare equal, so a fresh {} finds the added one at index 0.
    Ecs::DynamicArray<Play::Absorbation::AbsorbationAreaComp> markers(1);
    EXPECT_FALSE(markers.Contains({}));
    markers.Add();
    EXPECT_EQ(markers.IndexOf({}), 0);

    using Menu = Play::UI::PipeSelectionMenuComp;
    const auto newMenu = [] { return Menu{.pipeCardEntities = Share(std::vector<Entity>(3))}; };
    Ecs::DynamicArray<Menu> menus(1);
    menus.Add(newMenu());
    // The copy shares its list of entities with the element and is found; newMenu makes another
    // list with equal contents, which is not.
    EXPECT_TRUE(menus.Contains(Menu(menus[0])));
    EXPECT_FALSE(menus.Contains(newMenu()));
}

}  // namespace
}  // namespace QuarnGame
