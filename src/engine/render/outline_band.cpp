#include "engine/render/outline_band.h"

#include <algorithm>

namespace Engine {
namespace {

/// How much of the pixel the shape covers; none outside the picture.
float Coverage(const Bitmap& picture, int x, int y) {
    constexpr float faint = 0.2F;
    constexpr float solid = 0.6F;
    const bool inside = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
    return inside ? InverseLerp(faint, solid, picture.At(x, y).ToColor().a) : 0;
}

bool IsInterior(const Bitmap& picture, int x, int y) {
    return std::min({Coverage(picture, x, y), Coverage(picture, x - 1, y), Coverage(picture, x + 1, y),
                     Coverage(picture, x, y - 1), Coverage(picture, x, y + 1)}) > 0;
}

/// Lays a soft ellipse on the band. A pixel that the shape only partly covers reaches less far.
void Stamp(Bitmap& band, glm::ivec2 centre, Vector2 reach, float coverage) {
    const int margin = OutlineMargin(reach);
    const float radius = std::max(reach.x, reach.y);
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            const float distance = Magnitude(Vector2(dx, dy) / reach) * radius;
            const Pixel soft = Pixel::From(Colors::white * (radius + coverage - distance));
            Pixel& pixel = band.At(centre.x + dx, centre.y + dy);
            if (soft.a > pixel.a) pixel = soft;
        }
    }
}

}  // namespace

int OutlineMargin(Vector2 reach) { return CeilToInt(std::max(reach.x, reach.y)) + 1; }

Bitmap OutlineBand(const Bitmap& picture, Vector2 reach) {
    const int margin = OutlineMargin(reach);
    Bitmap band(picture.width + 2 * margin, picture.height + 2 * margin);
    const auto forEachPixel = [&](auto visit) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) visit(x, y);
        }
    };
    forEachPixel([&](int x, int y) {
        const float coverage = Coverage(picture, x, y);
        if (coverage > 0 && !IsInterior(picture, x, y)) {
            Stamp(band, {x + margin, y + margin}, reach, coverage);
        }
    });
    // Hollow, or it would show through glass; but not under the rim, where that would leave a seam.
    forEachPixel([&](int x, int y) {
        const bool underRim = !IsInterior(picture, x - 1, y) || !IsInterior(picture, x + 1, y) ||
                              !IsInterior(picture, x, y - 1) || !IsInterior(picture, x, y + 1);
        if (!underRim) band.At(x + margin, y + margin) = {};
    });
    return band;
}

}  // namespace Engine
