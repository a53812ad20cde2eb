#pragma once

#include "engine/physics2d/collider2d.h"
#include "game/common/vocabulary.h"

/// Keeps a list of the drops inside a box from one query to the next, so that each is noticed once.
namespace TheGame::Scripts::Fluid::BoxWatch {

using Hits = std::span<const Ref<Engine::Collider2D>>;

inline bool IsAmong(Hits hits, Entity entity) {
    return std::ranges::any_of(
        hits, [entity](Ref<Engine::Collider2D> hit) { return QrnGetEntity(hit) == entity; });
}

/// Forgets the drops that have left, and calls `onEntered(drop)` for each that is new.
template <class Callback>
void Update(Quarn::Ecs::DynamicArray<Entity>& inside, Hits hits, Callback&& onEntered) {
    inside.RemoveIfAll([hits](Entity drop) { return !IsAmong(hits, drop); });
    for (const auto hit : hits) {
        const Entity drop = QrnGetEntity(hit);
        if (!drop.IsAlive() || inside.Contains(drop)) continue;
        // Listed before it is examined, so a drop that is turned away is not asked again until it
        // has left the box.
        inside.Add(drop);
        onEntered(drop);
    }
}

}  // namespace TheGame::Scripts::Fluid::BoxWatch
