#pragma once

#include "engine/render/text/text_block.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A text that fills its rectangle on a canvas.
class TextGraphic : public Graphic, public TextBlock {
public:
    void Paint(Painter& painter) override { PaintText(painter, LocalRect(), GetColor()); }

    /// The text as it stands in the rectangle, about the rectangle's centre.
    const TextLayout& Layout() const { return LayOut(LocalRect().Size()); }

protected:
    explicit TextGraphic(float fontSize) : TextBlock(fontSize) {}

private:
    const std::shared_ptr<Material>& UnmaskedMaterial() const override { return GlyphMaterial(); }

    ENGINE_DESCRIBE(TextGraphic, (Graphic, TextBlock))
};

/// The basic text widget, set for labels and figures.
class UiText final : public TextGraphic {
public:
    UiText() : TextGraphic(48) {}
};

/// The text mesh of a canvas, set for headings: larger and heavier.
class MeshUiText final : public TextGraphic {
public:
    MeshUiText() : TextGraphic(72) { weight = 0.025F; }
};

}  // namespace Engine
