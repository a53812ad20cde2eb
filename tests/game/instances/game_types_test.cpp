#include "game/instances/game_types.h"

#include <gtest/gtest.h>

#include <numeric>

#include "ecs/registry/id_managers.h"
#include "ecs/storage/component_pool.h"
#include "game/play/fluid/absorbation_system.h"
#include "game/play/pipes/merge_system.h"
#include "game/play/shop/shop_comps.h"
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
    Ecs::TypeManager::SetTypes(Quarn::SceneTypes() + GameTypes());
    EXPECT_EQ(Ecs::ComponentIdManager::NumberOfComponents(), 80);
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
    EXPECT_EQ(Ecs::TagIdManager::NumberOfTags(), 21);
    EXPECT_EQ(Ecs::TagIdManager::GetTagNames(IdsBelow(21)),
              "ButtonClickedTag,ParentNoRotationSyncComp,FollowerCamTagComp,ContinueButtonTag,"
              "LevelNoTextTag,RestartButtonTag,CollectibleCanvasTargetTag,CollectibleTargetTag,"
              "StateCompleteTag,OnPointerDownTag,FirstTutorialTag,ThirdTutorialTag,"
              "DisableMoneyCollectorTag,SpriteMessageTag,SelectedPipeTag,CannotSellTag,"
              "CantEnterPipeTag,PipeReleaseTag,StaticPipeTag,DisableSpawnPipeTag,MergeTargetTag,");
}

// Unlike a bare default record, a freshly grown slot holds no entity at all: the records' entity
// fields start as Entity::Null, never as the handle of slot 0.
TEST(GameTypeLists, APoolGrowsFrom64To128RowsAndANewSlotHoldsADefaultRecord) {
    using Merge = Play::Merge::ToMergeEffectComp;
    Ecs::ComponentPool<Merge> pool;
    EXPECT_EQ(pool.Capacity(), 64);
    for (int row = 0; row < 64; ++row) {
        pool.AddComponent();
        pool.Item(row).toMergeEntity = Entity(nullptr, row, 1);
        pool.Item(row).initialPos.x = static_cast<float>(row);
    }
    EXPECT_EQ(pool.Capacity(), 64);
    pool.AddComponent();
    EXPECT_EQ(pool.Capacity(), 128);
    for (int row = 0; row < 64; ++row) {
        EXPECT_EQ(pool.Item(row).toMergeEntity, Entity(nullptr, row, 1));
        EXPECT_EQ(pool.Item(row).initialPos.x, static_cast<float>(row));
    }
    const Merge& fresh = pool.Item(64);
    EXPECT_TRUE(fresh.toMergeEntity.IsNull());
    EXPECT_EQ(fresh, Merge());
}

TEST(GameTypeLists, ArraysFindAnyMarkerButAListOnlyByIdentity) {
    Ecs::DynamicArray<Play::Absorbation::AbsorbationAreaComp> markers(1);
    EXPECT_FALSE(markers.Contains({}));
    markers.Add();
    EXPECT_EQ(markers.IndexOf({}), 0);

    using Menu = Play::UI::PipeSelectionMenuComp;
    const auto newMenu = [] { return Menu{.pipeCardEntities = Share(std::vector<Entity>(3))}; };
    Ecs::DynamicArray<Menu> menus(1);
    menus.Add(newMenu());
    EXPECT_TRUE(menus.Contains(Menu(menus[0])));
    EXPECT_FALSE(menus.Contains(newMenu()));
}

}  // namespace
}  // namespace QuarnGame
