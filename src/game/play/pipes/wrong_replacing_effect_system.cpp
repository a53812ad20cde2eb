/*
 * Paints a refused pipe's outline in the wrong colour while its timer runs, then turns it white
 * and removes the component, which ends the effect.
 */
#include "game/play/pipes/wrong_replacing_effect_system.h"

namespace TheGame::Scripts::Pipe {

void WrongReplacingEffectSystem::Update() {
    wrongReplaceEffectFilter.ForEach(
        [this](Entity pipe, WrongReplacingComp& effect, Outline::OutlineComp& outline) {
            const bool over = effect.wrongTimer.Update(DTime::deltaTime);
            outline.SetColor(over ? Engine::Colors::white : colorData->wrongOutlineColor);
            if (over) pipe.RemoveComponent<WrongReplacingComp>();
        });
}

}  // namespace TheGame::Scripts::Pipe
