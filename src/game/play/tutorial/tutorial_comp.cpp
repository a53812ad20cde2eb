/*
 * Builds the tutorial's component, turning its scene references into entities.
 */
#include "game/play/tutorial/tutorial_comp.h"

#include "scene/binding/game_object_entity_extensions.h"

namespace TheGame::Scripts::Tutorial {

ComponentValue TutorialSerialized::GetComponentData(World& /*world*/) {
    TutorialComp tutorial = component;
    tutorial.disabledBuyButtonEntities =
        Share(Quarn::QuarnEcsIntegration::QrnToEntities(disabledButtons));
    // This reference and the next are followed unchecked, so both must be set.
    tutorial.usedbuyPipeButton = usedbuyPipeButton->entity;
    tutorial.rerollButtonEntity = rerollButtonEntity->entity;
    return tutorial;
}

}  // namespace TheGame::Scripts::Tutorial
