#include "engine/render/text/text_block.h"

#include "engine/content/content.h"
#include "engine/core/run_local.h"
#include "engine/render/painter.h"
#include "engine/render/text/font.h"
#include "engine/render/text/glyph_atlas.h"

namespace Engine {
namespace {

struct SharedGlyphMaterial {
    std::shared_ptr<Material> material =
        std::make_shared<Material>(Content::Load<Shader>("shaders/text.glsl"));
};

/// One pass over a text. Each is finished before the next, so no outline covers a neighbour's ink.
struct Coat {
    Color color;
    float growth;    ///< ems beyond the edge of the strokes
    Vector2 offset;  ///< ems
};

void PaintCoat(Painter& painter, const TextLayout& layout, Vector2 centre, const Coat& coat,
               bool caret) {
    const float em = layout.FontSize();
    const Vector2 pixelsPerUnit = painter.PixelsPerUnit();
    const float rangeInPixels = GlyphAtlas::range * em * std::max(pixelsPerUnit.x, pixelsPerUnit.y);
    if (coat.color.a <= 0 || rangeInPixels <= 0) return;
    // The ink must have faded out before the field ends, or the glyph's quad would show.
    const float edgeLevel = std::max(0.5F - coat.growth / GlyphAtlas::range, 0.5F / rangeInPixels);

    GlyphAtlas& atlas = RunLocal<GlyphAtlas>();
    const auto paint = [&](char32_t character, Vector2 pen) {
        const GlyphAtlas::Glyph& glyph = atlas.Find(character);
        const Vector2 origin = centre + pen + coat.offset * em;
        const Rect rect =
            Rect::FromMinMax(origin + glyph.shape.Min() * em, origin + glyph.shape.Max() * em);
        painter.Draw(
            Quad{rect, coat.color, glyph.page, glyph.uv, {edgeLevel, rangeInPixels, 0, 0}});
    };
    for (const auto& [character, pen] : layout.Glyphs()) paint(character, pen);
    if (caret) paint('|', layout.End());
}

}  // namespace

void TextBlock::SetText(std::string_view value) {
    text = value;
}

const TextLayout& TextBlock::LayOut(Vector2 box) const {
    const TextLayout::Settings settings{box, fontSize, alignment, overflow, wrap};
    if (settings != laidOutSettings || text != laidOutText) {
        layout.Arrange(RunLocal<Font>(), text, settings);
        laidOutSettings = settings;
        laidOutText = text;
    }
    return layout;
}

const std::shared_ptr<Material>& TextBlock::GlyphMaterial() {
    return RunLocal<SharedGlyphMaterial>().material;
}

void TextBlock::PaintText(Painter& painter, const Rect& box, Color color) const {
    // What lies under the ink fades faster than it, so that a fading text does not turn dark.
    const Color fade = Colors::white.WithAlpha(color.a * color.a);
    const Coat coats[] = {
        {shadowColor * fade, weight + outlineWidth, shadowOffset},
        {outlineWidth > 0 ? outlineColor * fade : Colors::clear, weight + outlineWidth, {}},
        {color, weight, {}}};
    const TextLayout& laidOut = LayOut(box.Size());
    for (const Coat& coat : coats) PaintCoat(painter, laidOut, box.Center(), coat, showCaret);
}

}  // namespace Engine
