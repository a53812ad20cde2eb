#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/text/text_layout.h"

namespace Engine {

class Material;
class Painter;

/// A UTF-8 text and its look: the part that every text widget shares. It is laid out again only
/// when the text, the look or the box has changed.
class TextBlock {
public:
    explicit TextBlock(float fontSize = 1) : fontSize(fontSize) {}

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    /// The text as it stands in a box of that size.
    const TextLayout& LayOut(Vector2 box) const;

    /// The material that text is drawn with, or one made from it.
    static const std::shared_ptr<Material>& GlyphMaterial();

    /// Draws shadow, outline and ink, with the painter's transform and material.
    void PaintText(Painter& painter, const Rect& box, Color color) const;

    float fontSize;  ///< the em, in the units of the box
    TextAlignment alignment = TextAlignment::Center;
    TextOverflow overflow = TextOverflow::Shrink;
    bool wrap = true;

    // In ems. Weight and outline together reach about 0.15 beyond a stroke's edge at most.
    float weight = 0.015F;
    float outlineWidth = 0;
    Color outlineColor = Colors::black;
    Vector2 shadowOffset{0, -0.07F};
    Color shadowColor = Colors::clear;

    bool showCaret = false;  ///< a bar after the last character

private:
    std::string text;

    mutable TextLayout layout;
    mutable std::string laidOutText;
    mutable TextLayout::Settings laidOutSettings{.fontSize = 0};

    ENGINE_DESCRIBE(TextBlock, (), text, fontSize, alignment, overflow, wrap, weight, outlineWidth,
                    outlineColor, shadowOffset, shadowColor)
};

}  // namespace Engine
