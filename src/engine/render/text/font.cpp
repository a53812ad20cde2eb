/*
 * Measures and draws single characters with SDL_ttf at one fixed size and hands out the results in
 * ems. `FaceFor` picks the face for a request: the first if it has the character, otherwise the
 * second, which is opened when first needed. Advances are remembered per character, while
 * `Rasterise` draws anew on each call.
 */
#include "engine/render/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A shaded surface indexes a ramp from background to ink, so a pixel's index is its coverage.
std::uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

// `high` lies one past the last inked pixel. Without ink the corners stay crossed: a blank 40 by
// 50 surface leaves low at (40, 50) and high at (0, 0), and the maximum turns the negative sides
// into 0.
SDL_Rect InkedPart(const SDL_Surface& surface) {
    SDL_Point low{surface.w, surface.h};
    SDL_Point high{0, 0};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (CoverageAt(surface, x, y) == 0) continue;
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x + 1), std::max(high.y, y + 1)};
        }
    }
    return {low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0)};
}

}  // namespace

class Font::Face {
public:
    struct Metrics {
        int left = 0;
        int bottom = 0;
        int advance = 0;
    };

    explicit Face(const char* path) {
        if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
        font = TTF_OpenFont(path, pixelsPerEm);
        if (font == nullptr) {
            // The destructor does not run when a constructor throws, so the `TTF_Init` above gets
            // its matching `TTF_Quit` here.
            TTF_Quit();
            throw std::runtime_error(std::string("cannot open the font ") + path);
        }
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font, character) != 0; }

    Metrics Measure(char32_t character) const {
        Metrics metrics;
        TTF_GlyphMetrics32(font, character, &metrics.left, nullptr, &metrics.bottom, nullptr,
                           &metrics.advance);
        return metrics;
    }

    GreyImage Draw(char32_t character) const {
        constexpr SDL_Color ink{255, 255, 255, 255};
        constexpr SDL_Color paper{0, 0, 0, 255};
        const Surface surface(TTF_RenderGlyph32_Shaded(font, character, ink, paper),
                              SDL_FreeSurface);
        if (!surface) return {};

        const SDL_Rect inked = InkedPart(*surface);
        GreyImage image(inked.w, inked.h);
        for (int y = 0; y < inked.h; ++y) {
            for (int x = 0; x < inked.w; ++x) {
                // SDL stores the top row first and `GreyImage` the bottom one: of 10 rows, row 0
                // goes to row 9.
                image.At(x, inked.h - 1 - y) = CoverageAt(*surface, inked.x + x, inked.y + y);
            }
        }
        return image;
    }

private:
    TTF_Font* font = nullptr;
};

Font::Font() : primary(std::make_unique<Face>(ENGINE_PRIMARY_FONT)) {}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        entry->second =
            static_cast<float>(FaceFor(character).Measure(character).advance) / pixelsPerEm;
    }
    return entry->second;
}

Font::Shape Font::Rasterise(char32_t character) {
    const Face& face = FaceFor(character);
    const Face::Metrics metrics = face.Measure(character);
    // `Draw` trims to the ink, so these metrics place the image's own corner: 9 and -36 pixels
    // become 0.0625 and -0.25 em.
    return {face.Draw(character), Vector2(metrics.left, metrics.bottom) / float{pixelsPerEm}};
}

Font::Face& Font::FaceFor(char32_t character) {
    if (primary->Has(character)) return *primary;
    // The second face is the last resort and is not asked whether it has the character.
    if (!fallback) fallback = std::make_unique<Face>(ENGINE_FALLBACK_FONT);
    return *fallback;
}

}  // namespace Engine
