/*
 * Swings the model's scale between two sizes in a loop.
 */
#include "game/play/pipes/pipe_bounce_system.h"

namespace TheGame::Scripts::Pipe {

void PipeBounceSystem::Update() {
    bounceFilter.ForEach([](BouncePipeComp& bounce, PipeComp& pipe) {
        bounce.timer.UpdateLooped(DTime::deltaTime);
        // Half a sine wave runs 0, 1, 0 over one loop, so the scale meets itself at the restart
        // without a jump.
        const float swell = std::sin(Engine::pi * bounce.timer.NormalizedTime());
        pipe.modelTransform->SetLocalScale(
            Engine::Lerp(bounce.initialScale, bounce.targetScale, swell));
    });
}

}  // namespace TheGame::Scripts::Pipe
