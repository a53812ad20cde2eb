#include "game/instances/game_types.h"

#include <gtest/gtest.h>

#include "ecs/registry/id_managers.h"
#include "game/play/fluid/absorbation_system.h"
#include "game/play/shop/shop_comps.h"
#include "scene/instances/scene_types.h"

namespace QuarnGame {
namespace {

namespace Ecs = Quarn::Ecs;
namespace Play = TheGame::Scripts;

TEST(GameTypeLists, FixTheIdsAfterThoseOfTheSceneLayer) {
    Ecs::TypeManager::SetTypes(Quarn::SceneTypes() + GameTypes());
    EXPECT_EQ(Ecs::ComponentIdManager::NumberOfComponents(), 80);
    EXPECT_EQ(Ecs::ComponentIdManager::GetComponentNames(std::array{39, 44, 59, 71, 79}),
              "PauseButtonComp,WorldStatesComp,ToMergeEffectComp,PipeComp,GridPositionComp,");
    EXPECT_EQ(Ecs::TagIdManager::NumberOfTags(), 20);
    EXPECT_EQ(Ecs::TagIdManager::GetTagNames(std::array{3, 14, 19}),
              "ContinueButtonTag,SelectedPipeTag,DisableSpawnPipeTag,");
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
