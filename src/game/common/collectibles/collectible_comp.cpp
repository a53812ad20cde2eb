/*
 * Draws a collectible's pivot as a gizmo, and picks a target's tag from the kind of transform on
 * its object.
 */
#include "game/common/collectibles/collectible_comp.h"

#include "engine/render/gizmos.h"
#include "engine/ui/rect_transform.h"

namespace QuarnGame::Collectibles {

void CollectibleSerialized::OnDrawGizmos() {
    constexpr float pivotRadius = 0.1F;
    Engine::Gizmos::SetColor(Engine::Colors::green);
    // The pivot is stored in local space, so the sphere follows the object as it moves, turns and
    // scales.
    Engine::Gizmos::DrawWireSphere(GetTransform()->TransformPoint(component.pivotLocalPos),
                                   pivotRadius);
}

int CollectibleTargetSerialized::GetTagId() const {
    using Quarn::Ecs::TagIdOf;
    return GetTransform().As<Engine::RectTransform>() ? TagIdOf<CollectibleCanvasTargetTag>()
                                                      : TagIdOf<CollectibleTargetTag>();
}

}  // namespace QuarnGame::Collectibles
