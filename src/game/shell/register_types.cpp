/*
 * Hands the type registry the behaviours of the shell: the level and startup ones, the screens'
 * buttons and labels, a settings type, the developer tools and the localised texts. Screen parts
 * are registered as their serialized wrappers rather than as the tags and components these stand
 * for, and the systems that act on them are not registered here.
 */
#include "game/shell/register_types.h"

#include "engine/reflect/type_registry.h"
#include "game/shell/developer/dev_stats_mono.h"
#include "game/shell/developer/dev_window_listener.h"
#include "game/shell/developer/hand_mono.h"
#include "game/shell/level/level_controller.h"
#include "game/shell/localisation/text_localization_mono.h"
#include "game/shell/screens/end_popup_systems.h"
#include "game/shell/screens/in_game_ui_system.h"
#include "game/shell/screens/pause_button_comp.h"
#include "game/shell/screens/pause_ui_system.h"
#include "game/shell/services/nimbrel/nimbrel.h"
#include "game/shell/startup/preload.h"

namespace QuarnGame {

namespace Localization = TheGame::Scripts::Localization;

void RegisterShellTypes(Engine::TypeRegistry& types) {
    types.Add<LevelController, Preload>();
    types.Add<UI::ContinueButtonSerialized, UI::RestartButtonSerialized, UI::LevelNoSerialized,
              UI::PauseButtonSerialized, UI::SettingToggleSerialized>();
    types.Add<NimbrelSettings>();
    types.Add<DeveloperWindow::DevWindow, DeveloperWindow::DevWindowListener,
              DeveloperWindow::DevStatsMono, HandMono>();
    // Each widget kind is listed by its concrete class, as the template they share is not a type
    // until it is given a widget.
    types.Add<Localization::TextLocalizationMono, Localization::MeshTextLocalizationMono,
              Localization::MeshUiTextLocalizationMono>();
}

}  // namespace QuarnGame
