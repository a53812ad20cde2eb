#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace Engine {

/// The distance fields of the characters drawn so far. One field serves every size, weight and
/// outline. Pages are added as they fill, so a glyph never moves.
class GlyphAtlas {
public:
    static constexpr int texelsPerEm = 48;
    static constexpr int spreadInTexels = 8;
    /// The distance, in ems, between the field's lowest level and its highest.
    static constexpr float range = 2.0F * spreadInTexels / texelsPerEm;

    struct Glyph {
        const Texture* page = nullptr;
        Rect uv;
        Rect shape;  ///< in ems from the pen
    };

    const Glyph& Find(char32_t character);

private:
    Glyph Add(char32_t character);
    void MakeRoom(int width, int height);

    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<std::unique_ptr<Texture>> pages;
    glm::ivec2 cursor;  ///< where the next glyph goes on the last page
    int rowHeight = 0;
};

}  // namespace Engine
