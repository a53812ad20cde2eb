#include "engine/render/outline_band.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

/// How much of the pixel the shape covers; none outside the picture.
float Coverage(const Bitmap& picture, int x, int y) {
    constexpr float faint = 0.2F;
    constexpr float solid = 0.6F;
    const bool inside = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
    return inside ? InverseLerp(faint, solid, picture.At(x, y).ToColor().a) : 0;
}

/// The pixels that can be reached from beyond the picture without crossing its shape.
class Outside {
public:
    explicit Outside(const Bitmap& picture)
        : size(picture.width + 2, picture.height + 2),
          reached(static_cast<std::size_t>(size.x) * size.y) {
        std::vector<glm::ivec2> pending{{-1, -1}};
        while (!pending.empty()) {
            const glm::ivec2 at = pending.back();
            pending.pop_back();
            if (Contains(at) || Coverage(picture, at.x, at.y) > 0) continue;
            reached[IndexOf(at)] = true;
            pending.insert(
                pending.end(),
                {{at.x - 1, at.y}, {at.x + 1, at.y}, {at.x, at.y - 1}, {at.x, at.y + 1}});
        }
    }

    /// Whether one lies at most so many steps away.
    bool IsNear(glm::ivec2 at, int steps) const {
        for (int dy = -steps; dy <= steps; ++dy) {
            const int left = steps - std::abs(dy);
            for (int dx = -left; dx <= left; ++dx) {
                if (Contains(at + glm::ivec2(dx, dy))) return true;
            }
        }
        return false;
    }

private:
    bool Contains(glm::ivec2 at) const {
        const bool beyond = at.x < -1 || at.y < -1 || at.x >= size.x - 1 || at.y >= size.y - 1;
        return beyond || reached[IndexOf(at)];
    }

    std::size_t IndexOf(glm::ivec2 at) const {
        return static_cast<std::size_t>(at.y + 1) * size.x + at.x + 1;
    }

    glm::ivec2 size;  ///< with a free pixel all round the picture
    std::vector<bool> reached;
};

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

int OutlineMargin(Vector2 reach) {
    return CeilToInt(std::max(reach.x, reach.y)) + 1;
}

Bitmap OutlineBand(const Bitmap& picture, Vector2 reach) {
    const int margin = OutlineMargin(reach);
    Bitmap band(picture.width + 2 * margin, picture.height + 2 * margin);
    const Outside outside(picture);
    const auto forEachPixel = [&](auto visit) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) visit(x, y);
        }
    };
    forEachPixel([&](int x, int y) {
        const float coverage = Coverage(picture, x, y);
        if (coverage > 0 && outside.IsNear({x, y}, 1)) {
            Stamp(band, {x + margin, y + margin}, reach, coverage);
        }
    });
    // Hollow, or it would show through glass; but not under the rim, where that would leave a seam.
    forEachPixel([&](int x, int y) {
        if (!outside.IsNear({x, y}, 2)) band.At(x + margin, y + margin) = {};
    });
    return band;
}

}  // namespace Engine
