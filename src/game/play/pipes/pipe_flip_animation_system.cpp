/*
 * Runs a pipe's mirroring and decides at its end whether the pipe may stay so. A mirrored pipe
 * that fits goes on as an ordinary drop; one that overlaps is turned back.
 */
#include "game/play/pipes/pipe_flip_animation_system.h"

#include "game/play/pipes/pipe_replacing_system.h"
#include "game/play/pipes/wrong_replacing_effect_system.h"

namespace TheGame::Scripts::Pipe {

void PipeFlipAnimationSystem::Update() {
    flipFilter.ForEach([this](Entity pipe, PipeFlipComp& flip, TransformComp& link) {
        if (flip.flipTimer.Update(DTime::deltaTime)) Finish(pipe, flip);
        const float x =
            Engine::Lerp(flip.oldScale.x, flip.targetScale.x, flip.flipTimer.NormalizedTime());
        link.transform->SetLocalScale({x, flip.oldScale.y, flip.oldScale.z});
    });
}

void PipeFlipAnimationSystem::Finish(Entity pipe, PipeFlipComp& flip) {
    if (pipeManager->IsCollide(pipe)) {
        pipe.AddComponent(WrongReplacingComp{});
        // Swapping the ends plays the flip backward: one from 1 to -1 now runs from -1 to 1.
        std::swap(flip.oldScale, flip.targetScale);
        flip.flipTimer.Restart();
        return;
    }
    const Vector2 position(GetTransform(pipe)->Position());
    pipe.RemoveComponent<PipeFlipComp>();
    // A drag that starts and ends at the same point, together with the release tag, hands the pipe
    // to the same path as a pipe let go by the finger.
    pipe.AddComponent(PipeReplacingComp{.inputTargetPos = position, .initialPos = position});
    pipe.AddTag<PipeReleaseTag>();
}

}  // namespace TheGame::Scripts::Pipe
