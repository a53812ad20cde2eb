/*
 * Makes a character's distance field on its first request, packs it into a page in rows, and
 * remembers where it lies. `Find` answers from the map or calls `Add`, which needs `MakeRoom` to
 * settle the page and `cursor` before it writes.
 */
#include "engine/render/text/glyph_atlas.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/render/text/distance_field.h"
#include "engine/render/text/font.h"

namespace Engine {
namespace {

constexpr int pageSide = 1024;

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character) {
    const auto known = glyphs.find(character);
    return known != glyphs.end() ? known->second : glyphs[character] = Add(character);
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t character) {
    const Font::Shape shape = RunLocal<Font>().Rasterise(character);
    // 144 / 48 gives a reduction of 3, which has to be odd so that a texel has a middle pixel.
    const GreyImage field =
        MakeDistanceField(shape.coverage, Font::pixelsPerEm / texelsPerEm, spreadInTexels);
    MakeRoom(field.width, field.height);
    pages.back()->Write(cursor.x, cursor.y, field.width, field.height,
                        std::as_bytes(std::span(field.pixels)));

    const Vector2 corner(cursor);
    const Vector2 size(field.width, field.height);
    const Vector2 origin = shape.bottomLeft - float{spreadInTexels} / texelsPerEm;
    cursor.x += field.width;
    return {pages.back().get(),
            Rect::FromMinMax(corner / float{pageSide}, (corner + size) / float{pageSide}),
            Rect::FromMinMax(origin, origin + size / float{texelsPerEm})};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    // A field 40 wide at x = 1000 would end at 1040, past 1024, so it starts a new row beyond the
    // tallest field of this one.
    if (cursor.x + width > pageSide) {
        cursor = {0, cursor.y + rowHeight};
        rowHeight = 0;
    }
    if (pages.empty() || cursor.y + height > pageSide) {
        pages.push_back(std::make_unique<Texture>(pageSide, pageSide, TextureFormat::Grey));
        cursor = {0, 0};
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, height);
}

}  // namespace Engine
