/*
 * Registers the types that the engine must know, from the library up to the shell, then gives the
 * entity framework its own list, and last resets the level state.
 */
#include "game/instances/install_game.h"

#include "game/common/navigation/custom_scene_manager.h"
#include "game/common/register_types.h"
#include "game/instances/game_types.h"
#include "game/play/register_types.h"
#include "game/plugins/register_types.h"
#include "game/shell/register_types.h"
#include "lib/register_types.h"
#include "scene/instances/scene_types.h"
#include "scene/register_types.h"

namespace QuarnGame {

void InstallGame(Engine::TypeRegistry& types) {
    ::QuarnLib::RegisterLibTypes(types);
    Quarn::RegisterSceneTypes(types);
    QuarnPlugins::RegisterPluginTypes(types);
    RegisterCommonTypes(types);
    TheGame::Scripts::RegisterPlayTypes(types);
    RegisterShellTypes(types);
    // The operands' order matters: the scene layer's types take the first ids, and the game's
    // follow.
    Quarn::Ecs::TypeManager::SetTypes(Quarn::SceneTypes() + GameTypes());
    SceneManagement::CustomSceneManager::Init();
}

}  // namespace QuarnGame
