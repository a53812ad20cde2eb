/*
 * Draws sprites as up to nine patches, so that borders keep their proportions while the middle
 * stretches. UnitsPerSpritePixel settles the scale, the SpriteAtlas finds a raster for the density
 * on screen, and Slices holds matching cuts of rectangle and raster for each axis. Plain sprites
 * and outlines share this path; an outline only asks the atlas for a reach above zero.
 */
#include "engine/core/run_local.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_atlas.h"

namespace Engine {
namespace {

/// One axis of a nine-sliced sprite: four cuts, as shares of the rectangle and of the sprite.
struct Slices {
    std::array<float, 4> shape;
    std::array<float, 4> picture;

    /// Gives up whatever lies outside a range of the shape.
    void Trim(float from, float to) {
        // PictureAt needs the cuts as they were, since shape changes during the loop. Trimming {0,
        // 0.25, 0.75, 1} to 0.5..1 moves the first two cuts to 0.5, and both take the picture's
        // share from the middle slice.
        const Slices whole = *this;
        for (std::size_t cut = 0; cut < shape.size(); ++cut) {
            shape[cut] = Clamp(whole.shape[cut], from, to);
            if (shape[cut] != whole.shape[cut]) picture[cut] = whole.PictureAt(shape[cut]);
        }
    }

    float PictureAt(float share) const {
        // A share right on a cut belongs to the slice below it. So an empty middle, where both
        // inner cuts coincide, is never chosen and never divided by.
        const int slice = int{share > shape[1]} + int{share > shape[2]};
        return Lerp(picture[slice], picture[slice + 1],
                    InverseLerp(shape[slice], shape[slice + 1], share));
    }
};

}  // namespace

Vector2 UnitsPerSpritePixel(const Sprite& sprite, const SpriteQuad& quad) {
    const Vector2 borders = sprite.GetBorder().low + sprite.GetBorder().high;
    const Vector2 room = glm::abs(quad.rect.Size());
    Vector2 units = room / sprite.Size();
    float borderScale = quad.borderScale;
    for (const int axis : {0, 1}) {
        // Borders shrink when they don't fit: 40 pixels of border in a room of 30 bring a scale of
        // 1 down to 0.75. Both axes must be looked at before either is set, as the corners share
        // one scale.
        if (borders[axis] > 0) borderScale = std::min(borderScale, room[axis] / borders[axis]);
    }
    for (const int axis : {0, 1}) {
        if (borders[axis] > 0) units[axis] = borderScale;
    }
    return units;
}

void Painter::Draw(const Sprite& sprite, const SpriteQuad& quad) {
    DrawSliced(sprite, quad, 0);
}

void Painter::DrawOutline(const Sprite& sprite, const SpriteQuad& quad, float width) {
    // At zero width this would be the same call as Draw and paint the sprite itself.
    if (width > 0) DrawSliced(sprite, quad, width);
}

void Painter::DrawSliced(const Sprite& sprite, const SpriteQuad& quad, float outlineWidth) {
    const Vector2 units = UnitsPerSpritePixel(sprite, quad);
    const Vector2 density = units * PixelsPerUnit();
    if (!IsFinite(density) || density.x <= 0 || density.y <= 0) return;
    // From world units to screen pixels to sprite pixels: a width of 0.1 at 0.05 a pixel is 2 on
    // screen, and 0.5 in the sprite at a density of 4.
    const Vector2 reach = outlineWidth / view.PixelSizeAt(transform[3]) / density;
    const auto& raster =
        RunLocal<SpriteAtlas>().Find(sprite, std::max(density.x, density.y), reach);
    if (!raster.texture) return;

    const auto slicesAlong = [&](int axis) {
        const auto cuts = [&](float sharePerPixel) {
            const float margin = raster.margin[axis] * sharePerPixel;
            const float low = sprite.GetBorder().low[axis] * sharePerPixel;
            const float high = sprite.GetBorder().high[axis] * sharePerPixel;
            // The margin lies outside 0 to 1, around the sprite's own area. The max keeps the cuts
            // in order when rounding would let the borders overlap.
            return std::array{-margin, low, std::max(low, 1 - high), 1 + margin};
        };
        Slices slices{cuts(units[axis] / std::abs(quad.rect.Size()[axis])),
                      cuts(1 / sprite.Size()[axis])};
        // Skipped for the whole sprite because trimming to 0..1 would also cut off the margin.
        if (quad.shown != Rect::Unit()) slices.Trim(quad.shown.Min()[axis], quad.shown.Max()[axis]);
        return slices;
    };
    const Slices across = slicesAlong(0);
    const Slices up = slicesAlong(1);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](std::array<float, 4> Slices::*cuts, const Rect& within) {
                return Rect::FromMinMax(
                    within.PointAt({(across.*cuts)[column], (up.*cuts)[row]}),
                    within.PointAt({(across.*cuts)[column + 1], (up.*cuts)[row + 1]}));
            };
            const Rect shape = cell(&Slices::shape, Rect::Unit());
            // Drops slices without a border or margin. Tested in shares, which stay positive even
            // where quad.rect has a negative size.
            if (shape.width <= 0 || shape.height <= 0) continue;
            DrawPatch({cell(&Slices::shape, quad.rect), quad.color, raster.texture,
                       cell(&Slices::picture, raster.uv)},
                      shape);
        }
    }
}

}  // namespace Engine
