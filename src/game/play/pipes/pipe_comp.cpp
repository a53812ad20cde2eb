/*
 * Switches a pipe's colliders and turns its authored data into the component that the game starts
 * with.
 */
#include "game/play/pipes/pipe_comp.h"

namespace TheGame::Scripts::Pipe {

void PipeComp::SetActiveColliders(bool active) const {
    for (const Ref<SceneObject> object : Items(colliderGameobjs)) object->SetActive(active);
}

ComponentValue PipeSerialized::GetComponentData(World& /*world*/) {
    // Works on a copy, so the authored component keeps its own kind and level.
    PipeComp pipe = component;
    if (buyCard) pipe.pipeTypeIdx = buyCard->idx;
    pipe.pipeLevel = 1;
    if (pipe.levelText) pipe.levelText->SetText(std::to_string(pipe.pipeLevel));
    pipe.defaultScale = pipe.modelTransform->LocalScale();
    return pipe;
}

}  // namespace TheGame::Scripts::Pipe
