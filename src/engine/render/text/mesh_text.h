#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text/text_block.h"

namespace Engine {

/// A text in the world, in its object's x-y plane.
class MeshText final : public Renderer, public TextBlock {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) override;

    Vector2 size;  ///< of the box, centred on the object; a side of zero sets no limit

private:
    void Awake() override;

    Color color = Colors::white;

    ENGINE_DESCRIBE(MeshText, (Renderer, TextBlock), color, size)
};

}  // namespace Engine
