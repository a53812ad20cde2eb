#pragma once

#include "engine/physics2d/collider2d.h"
#include "game/common/vocabulary.h"

/// Keeps a list of the drops inside a box from one query to the next, so that each is noticed once.
namespace TheGame::Scripts::Fluid::BoxWatch {

using Hits = std::span<const Ref<Engine::Collider2D>>;

/// The entities of the hits, good until the next call.
std::span<const Entity> EntitiesOf(Hits hits);

/// Forgets the drops that have left, and calls `onEntered(drop)` for each that is new.
template <class Callback>
void Update(Quarn::Ecs::DynamicArray<Entity>& inside, Hits hits, Callback&& onEntered) {
    const std::span<const Entity> found = EntitiesOf(hits);
    inside.RemoveIfAll([found](Entity drop) { return std::ranges::count(found, drop) == 0; });
    for (const Entity drop : found) {
        if (!drop.IsAlive() || inside.Contains(drop)) continue;
        // Listed before it is examined, so a drop that is turned away is not asked again until it
        // has left the box.
        inside.Add(drop);
        onEntered(drop);
    }
}

}  // namespace TheGame::Scripts::Fluid::BoxWatch
