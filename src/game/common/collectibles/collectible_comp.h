#pragma once

#include "game/common/vocabulary.h"

namespace QuarnGame::Collectibles {

/// Something to pick up. The levels have none.
struct CollectibleComp : IComponent {
    int value = 0;
    Vector3 pivotLocalPos;

    bool operator==(const CollectibleComp&) const = default;
    ENGINE_DESCRIBE(CollectibleComp, (), value, pivotLocalPos)
};

class CollectibleSerialized final : public SerializedComponent<CollectibleComp> {
public:
    void OnDrawGizmos() override;
};

// Where collected things go: a place in the world, or one on a canvas.
struct CollectibleTargetTag : ITag {};
struct CollectibleCanvasTargetTag : ITag {};

/// Authors whichever of the two suits its object.
class CollectibleTargetSerialized final : public SerializedTag<> {
public:
    int GetTagId() const override;
};

}  // namespace QuarnGame::Collectibles
