/*
 * Asks the physics engine which pipe bodies touch a given one, and picks a merge partner from the
 * answer. Both checks share one buffer, which each query overwrites.
 */
#include "game/play/pipes/pipe_collision_manager.h"

#include "engine/physics2d/physics2d.h"

namespace TheGame::Scripts::Pipe {

bool PipeCollisionManager::IsCollide(Entity pipe) {
    return !Overlaps(pipe).empty();
}

bool PipeCollisionManager::IsCollide(Entity pipe, int pipeMaxLevel, bool& samePipeType,
                                     Entity& otherEntity) {
    const auto& own = pipe.GetComponent<PipeComp>();
    const auto overlaps = Overlaps(pipe);
    otherEntity = Entity::Null;
    for (const auto collider : overlaps) {
        const Entity candidate = QrnGetEntity(collider);
        if (candidate == pipe || !Has<PipeComp>(candidate)) continue;
        const auto& other = candidate.GetComponent<PipeComp>();
        // With `pipeMaxLevel` 5, two pipes of one kind at level 4 match, but two at level 5 do
        // not, for they could rise no further.
        if (other.pipeTypeIdx == own.pipeTypeIdx && other.pipeLevel == own.pipeLevel &&
            own.pipeLevel < pipeMaxLevel) {
            otherEntity = candidate;
        }
    }
    samePipeType = !otherEntity.IsNull();
    return !overlaps.empty();
}

// The span looks into `colliderBuffer`, so it must be used up before the next query.
std::span<const Ref<Engine::Collider2D>> PipeCollisionManager::Overlaps(Entity pipe) {
    const int count = Engine::Physics2D::OverlapCollider(
        *pipe.GetComponent<PipeComp>().meshCollider2D, colliderBuffer, contactFilter);
    return std::span(colliderBuffer).first(count);
}

}  // namespace TheGame::Scripts::Pipe
