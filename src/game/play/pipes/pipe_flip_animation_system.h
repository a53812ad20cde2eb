#pragma once

#include "game/play/pipes/pipe_collision_manager.h"

namespace TheGame::Scripts::Pipe {

/// A pipe that is being mirrored.
struct PipeFlipComp : IComponent {
    Vector3 oldScale;
    Vector3 targetScale;
    Timer flipTimer;

    bool operator==(const PipeFlipComp&) const = default;
};

/// Mirrors a pipe and drops it where it stands, or turns it back if it then overlaps another.
/// The levels do not register it.
class PipeFlipAnimationSystem final : public System {
public:
    void Update() override;

private:
    void Finish(Entity pipe, PipeFlipComp& flip);

    Filter<PipeFlipComp, TransformComp> flipFilter;
    std::shared_ptr<PipeCollisionManager> pipeManager;

    ENGINE_DESCRIBE(PipeFlipAnimationSystem, (System), flipFilter, pipeManager)
};

}  // namespace TheGame::Scripts::Pipe
