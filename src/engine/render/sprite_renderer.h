#pragma once

#include "engine/math/rect.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Draws a sprite in its object's x-y plane, with the sprite's pivot at the object.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) override;
    void PaintOutline(Painter& painter, Color outlineColor, float width) override;

    /// In local units; none for the sprite's own. A border keeps its size.
    std::optional<Vector2> size;

private:
    Rect LocalRect() const;

    std::shared_ptr<Sprite> sprite;
    Color color = Colors::white;

    ENGINE_DESCRIBE(SpriteRenderer, (Renderer), sprite, color, size)
};

}  // namespace Engine
