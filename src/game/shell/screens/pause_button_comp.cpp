#include "game/shell/screens/pause_button_comp.h"

#include "game/common/level/level_states.h"
#include "game/common/tweening.h"
#include "scene/binding/game_object_entity_extensions.h"

namespace QuarnGame::UI {

void PauseButtonComp::SwitchTo(int state, const System& system) const {
    constexpr float foldTime = 0.15F;
    // The panel has an entity only for as long as it moves.
    if (Has<Quarn::Tween::TweenComp>(QrnGetEntity(pauseMenuContainer, false))) return;

    const Entity panel = Quarn::QuarnEcsIntegration::BindToEntity(
        pauseMenuContainer->GetSceneObject(), *system.world);
    Tween(panel, true)
        .ScaleTo(foldTime, state == LevelStates::Paused ? Vector3(1) : foldedScale,
                 Easing::SmoothStop2)
        .AddCallback([manager = system.manager, from = system.manager->State(), state] {
            // A level that has ended meanwhile stays ended.
            if (manager->newState == from) manager->ChangeState(state);
        })
        .UnbindEntity()
        .Start();
}

}  // namespace QuarnGame::UI
