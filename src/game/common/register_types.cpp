/*
 * Adds the shared gameplay types to the engine's registry, as one step of InstallGame.
 */
#include "game/common/register_types.h"

#include "engine/reflect/type_registry.h"
#include "game/common/collectibles/collectible_comp.h"
#include "game/common/collectibles/collectible_ui_comp.h"
#include "game/common/collectibles/player_simple_move_system.h"
#include "game/common/level/buy_card.h"
#include "game/common/level/game_shared_data.h"
#include "game/common/level/level_settings.h"
#include "game/common/level/prefab_references.h"
#include "game/common/navigation/level_list.h"
#include "game/common/navigation/loading_mono.h"

namespace QuarnGame {

void RegisterCommonTypes(Engine::TypeRegistry& types) {
    // These are the serialized forms; the matching runtime components, such as CollectibleComp, go
    // to the entity framework through GameTypes instead. A type needs its own entry in the list
    // that serves it, as neither list feeds the other.
    types.Add<Collectibles::CollectibleSerialized, Collectibles::CollectibleTargetSerialized,
              Collectibles::CollectibleUICompSerialized, Collectibles::PlayerMoveSerialized>();
    types.Add<BuyCardsScriptableObj, GameSharedDataMono, LevelSettingsMono, PrefabReferences>();
    types.Add<SceneManagement::LevelListScriptable>();
    types.Add<UI::LoadingMono>();
}

}  // namespace QuarnGame
