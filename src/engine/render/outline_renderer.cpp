/*
 * Bounds, depth and painting all go through one filter of the targets, so a target that is not
 * running counts for none of them.
 */
#include "engine/render/outline_renderer.h"

#include <optional>

#include "engine/render/painter.h"

namespace Engine {

template <class Visitor>
void OutlineRenderer::ForEachShownTarget(Visitor visit) const {
    for (const Ref<Renderer> target : targets) {
        // An outline has no shape to be outlined, and asking would go round in a circle.
        if (target && target->IsRunning() && !target.As<OutlineRenderer>()) visit(*target);
    }
}

Bounds OutlineRenderer::WorldBounds() const {
    // Starts from its own position, so there are bounds even without targets.
    Bounds all{GetTransform()->Position()};
    ForEachShownTarget([&](const Renderer& target) { all.Encapsulate(target.WorldBounds()); });
    return all.Grown(width);
}

float OutlineRenderer::Depth(const Vector3& forward) const {
    constexpr float justBehind = 0.001F;
    // An empty optional is less than any value, so the first target counts even at a negative
    // depth. Depths 3 and 5 give 5.001.
    std::optional<float> farthest;
    ForEachShownTarget([&](const Renderer& target) {
        farthest = std::max(farthest, std::optional(target.Depth(forward)));
    });
    return farthest.value_or(0) + justBehind;
}

void OutlineRenderer::Paint(Painter& painter) {
    ForEachShownTarget([&](Renderer& target) {
        // Outlines are painted in the target's local space, not this object's.
        painter.SetTransform(target.GetTransform()->LocalToWorld());
        target.PaintOutline(painter, color, width);
    });
}

}  // namespace Engine
