#pragma once

#include <array>

#include "game/common/names/physics_layers.h"
#include "game/play/pipes/pipe_comp.h"

namespace TheGame::Scripts::Pipe {

/// Tells whether a pipe's body, where it stands now, overlaps another pipe's.
class PipeCollisionManager {
public:
    bool IsCollide(Entity pipe);

    /// Also finds the last overlapped pipe that this one could merge into: of its kind and its
    /// level, below `pipeMaxLevel`. That partner counts as an overlap too.
    bool IsCollide(Entity pipe, int pipeMaxLevel, bool& samePipeType, Entity& otherEntity);

private:
    std::span<const Ref<Engine::Collider2D>> Overlaps(Entity pipe);

    std::array<Ref<Engine::Collider2D>, 64> colliderBuffer;
    Engine::LayerMask contactFilter = Engine::LayerMask::Of(PhysicsLayers::PipeMeshColliderLayer());
};

}  // namespace TheGame::Scripts::Pipe
