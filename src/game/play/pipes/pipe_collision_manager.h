#pragma once

#include <array>

#include "game/common/names/physics_layers.h"
#include "game/play/pipes/pipe_comp.h"

namespace TheGame::Scripts::Pipe {

class MergeSystem;

/// Tells whether a pipe's body, where it stands now, overlaps another pipe's.
class PipeCollisionManager {
public:
    bool IsCollide(Entity pipe);

    /// Also finds the last overlapped pipe that this one could merge into: of its kind and its
    /// level, below `pipeMaxLevel`, that takes drops. That partner counts as an overlap too.
    bool IsCollide(Entity pipe, int pipeMaxLevel, const MergeSystem& merges, bool& samePipeType,
                   Entity& otherEntity);

    /// False for a pipe in a merge already, whose next level is decided, and for a bought pipe that
    /// is on its way out unpaid, which would be gone before a pipe flying into it arrived.
    static bool TakesDrops(Entity pipe, const MergeSystem& merges);

private:
    std::span<const Ref<Engine::Collider2D>> Overlaps(Entity pipe);

    std::array<Ref<Engine::Collider2D>, 64> colliderBuffer;
    Engine::LayerMask contactFilter = Engine::LayerMask::Of(PhysicsLayers::PipeMeshColliderLayer());
};

}  // namespace TheGame::Scripts::Pipe
