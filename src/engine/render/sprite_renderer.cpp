/*
 * Turns a sprite, its pivot and an optional size into a rectangle in local units, which bounds,
 * painting and outline share. Without a sprite nothing is painted.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace Engine {

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    const Vector2 extent = size.value_or(sprite->Size() / sprite->PixelsPerUnit());
    // At 100 pixels per unit, a 100 by 50 sprite with a central pivot starts at (-0.5, -0.25).
    const Vector2 low = -sprite->Pivot() * extent;
    return Rect::FromMinMax(low, low + extent);
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = LocalRect();
    return Bounds{{rect.Center(), 0}, {rect.Size(), 0}}.Transformed(GetTransform()->LocalToWorld());
}

void SpriteRenderer::Paint(Painter& painter) {
    // The last value is one sprite pixel in local units, independent of `size`.
    if (sprite) painter.Draw(*sprite, {LocalRect(), color, 1 / sprite->PixelsPerUnit()});
}

void SpriteRenderer::PaintOutline(Painter& painter, Color outlineColor, float width) {
    if (!sprite) return;
    painter.DrawOutline(*sprite, {LocalRect(), outlineColor, 1 / sprite->PixelsPerUnit()}, width);
}

}  // namespace Engine
