/*
 * Rasterises a sprite when a size or band is first asked for, and reuses the result from then on.
 * `Find` rounds the request to a key, `Rasterise` draws the picture and works out its texture
 * coordinates, and `Pack` finds it a place in a texture. Nothing is evicted, so the texture
 * pointers in the rasters stay valid as long as the atlas lives.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/outline_band.h"

namespace Engine {
namespace {

// Not a power of two, whose rows would compete for the same lines of a processor's cache.
constexpr int pageSide = 2000;
constexpr int longestPackedSide = 640;

/// The width to rasterise at: the next step up, where two steps double it.
int SteppedWidth(const Sprite& sprite, float density) {
    constexpr float tolerance = 0.1F;  // of a step; a slight stretch is not seen
    constexpr float shortest = 8;
    constexpr float longest = 2048;
    const float side = std::max(sprite.Size().x, sprite.Size().y);
    // Steps are powers of the square root of two. A density of 1.5 gives 1.17 half-octaves, less
    // 0.1 is 1.07, which rounds up to 2 and so to density 2. A density of 1.03 falls within the
    // tolerance and stays at 1.
    const float stepped = std::exp2(std::ceil(2 * std::log2(density) - tolerance) / 2);
    // The clamp holds the longer side between 8 and 2048 pixels; a very narrow sprite could still
    // round to no width at all, hence the 1.
    return std::max(1,
                    RoundToInt(Clamp(stepped, shortest / side, longest / side) * sprite.Size().x));
}

/// The picture with its outermost pixels repeated once, so that filtering meets no neighbour.
Bitmap Padded(const Bitmap& picture) {
    Bitmap padded(picture.width + 2, picture.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            padded.At(x, y) =
                picture.At(Clamp(x - 1, 0, picture.width - 1), Clamp(y - 1, 0, picture.height - 1));
        }
    }
    return padded;
}

}  // namespace

const SpriteAtlas::Raster& SpriteAtlas::Find(const Sprite& sprite, float density, Vector2 reach) {
    const int width = SteppedWidth(sprite, density);
    const auto inHalfPixels = [&](float length) {
        constexpr int farthest = 64;
        const float pixels = length * static_cast<float>(width) / sprite.Size().x;
        // A positive reach never rounds away to nothing, and ends at 32 pixels. 1.3 pixels become
        // 3 halves, or 1.5 pixels.
        return length > 0 ? Clamp(RoundToInt(2 * pixels), 1, farthest) : 0;
    };
    const glm::ivec2 halves(inHalfPixels(reach.x), inHalfPixels(reach.y));

    const auto [entry, isNew] = rasters.try_emplace({sprite.Hash(), width, halves.x, halves.y});
    if (isNew) {
        // The entry exists before the attempt, so a failure leaves a null texture in it and is
        // logged once, not again in each frame.
        try {
            entry->second = Rasterise(sprite, width, Vector2(halves) / 2.0F);
        } catch (const std::runtime_error& error) {
            Log::Error("sprite \"" + sprite.name + "\": " + error.what());
        }
    }
    return entry->second;
}

SpriteAtlas::Raster SpriteAtlas::Rasterise(const Sprite& sprite, int width, Vector2 reach) {
    const Bitmap picture = Bitmap::RasteriseSvg(sprite.Svg(), width);
    // A reach along one axis alone gives the plain picture.
    const bool isBand = reach.x > 0 && reach.y > 0;
    const Vector2 margin(isBand ? static_cast<float>(OutlineMargin(reach)) : 0);
    const auto [texture, corner] = Pack(isBand ? OutlineBand(picture, reach) : picture);

    // The sprite hangs from the top of the picture, whose height has been rounded up.
    const float scale = static_cast<float>(width) / sprite.Size().x;
    const Vector2 size = sprite.Size() * scale;
    // A 100 by 33 sprite at width 150 is 49.5 pixels high in a picture of 50, so its lower edge
    // lies 0.5 above the picture's.
    const Vector2 low = corner + margin + Vector2(0, static_cast<float>(picture.height) - size.y);
    const Vector2 textureSize(texture->Width(), texture->Height());
    return {texture, Rect::FromMinMax(low / textureSize, (low + size) / textureSize),
            margin / scale};
}

std::pair<const Texture*, Vector2> SpriteAtlas::Pack(const Bitmap& picture) {
    const Bitmap padded = Padded(picture);
    const auto place = [&](Texture& texture, glm::ivec2 at) {
        texture.Write(at.x, at.y, padded.width, padded.height,
                      std::as_bytes(std::span(padded.pixels)));
        // Steps over the padding to the picture's own corner.
        return std::pair<const Texture*, Vector2>(&texture, at + 1);
    };
    const auto addTexture = [&](int width, int height) {
        // Held by pointer, so a texture's address survives the growth of the vector.
        return textures.emplace_back(std::make_unique<Texture>(width, height)).get();
    };
    // The padding counts: a side of 638 is still packed, one of 639 gets its own texture. The open
    // shelf is left as it was.
    if (std::max(padded.width, padded.height) > longestPackedSide) {
        return place(*addTexture(padded.width, padded.height), {0, 0});
    }

    // Starts a new shelf above the tallest picture of the last one. This comes before the page
    // check, because the new shelf may no longer fit on the page.
    if (cursor.x + padded.width > pageSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (!page || cursor.y + padded.height > pageSide) {
        // The full page stays in `textures`, since earlier rasters point to it.
        page = addTexture(pageSide, pageSide);
        cursor = {0, 0};
        shelfHeight = 0;
    }
    const glm::ivec2 at = cursor;
    cursor.x += padded.width;
    shelfHeight = std::max(shelfHeight, padded.height);
    return place(*page, at);
}

}  // namespace Engine
