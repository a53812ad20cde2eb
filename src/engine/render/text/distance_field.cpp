#include "engine/render/text/distance_field.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {
namespace {

constexpr float fullLevel = 255;

/// Measures how far points are from a shape, or from its background, up to a limit. Distance
/// separates by axis, so each row is searched once and a point then only looks along its column.
class DistanceMap {
public:
    enum class Target { Shape, Background };

    /// The map is the coverage with `reach` empty pixels all round.
    DistanceMap(const GreyImage& coverage, int reach, Target target)
        : reach(reach),
          width(coverage.width + 2 * reach),
          height(coverage.height + 2 * reach),
          target(target),
          alongRow(width * height, SeedOf(0)) {
        for (int y = 0; y < coverage.height; ++y) {
            float* row = &alongRow[(y + reach) * width];
            for (int x = 0; x < coverage.width; ++x) row[x + reach] = SeedOf(coverage.At(x, y));
            Propagate(row);
        }
    }

    float At(int x, int y) const {
        x = std::min(x, width - 1);
        y = std::min(y, height - 1);
        float nearest = Squared(x, y);
        for (int step = 1; static_cast<float>(step * step) < nearest; ++step) {
            const float across = std::min(Squared(x, std::max(y - step, 0)),
                                          Squared(x, std::min(y + step, height - 1)));
            nearest = std::min(nearest, across + static_cast<float>(step * step));
        }
        return std::sqrt(nearest);
    }

private:
    /// A partly covered pixel says where in it the edge runs, which keeps curves smooth.
    float SeedOf(std::uint8_t level) const {
        const float covered = static_cast<float>(level) / fullLevel;
        const float share = target == Target::Shape ? covered : 1 - covered;
        return share > 0 ? std::max(0.F, 0.5F - share) : static_cast<float>(reach);
    }

    void Propagate(float* row) const {
        for (int x = 1; x < width; ++x) row[x] = std::min(row[x], row[x - 1] + 1);
        for (int x = width - 2; x >= 0; --x) row[x] = std::min(row[x], row[x + 1] + 1);
    }

    float Squared(int x, int y) const {
        const float distance = alongRow[y * width + x];
        return distance * distance;
    }

    int reach;
    int width;
    int height;
    Target target;
    std::vector<float> alongRow;
};

}  // namespace

GreyImage MakeDistanceField(const GreyImage& coverage, int reduction, int spread) {
    assert(reduction % 2 == 1 && "a texel is sampled at its middle pixel");
    const int reach = spread * reduction;
    const DistanceMap toShape(coverage, reach, DistanceMap::Target::Shape);
    const DistanceMap toBackground(coverage, reach, DistanceMap::Target::Background);

    const auto texels = [&](int pixels) {
        return (pixels + reduction - 1) / reduction + 2 * spread;
    };
    const auto middle = [&](int texel) { return texel * reduction + reduction / 2; };
    GreyImage field(texels(coverage.width), texels(coverage.height));
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float depth =
                toBackground.At(middle(x), middle(y)) - toShape.At(middle(x), middle(y));
            const float level = 0.5F + 0.5F * depth / static_cast<float>(reach);
            field.At(x, y) = static_cast<std::uint8_t>(std::lround(level * fullLevel));
        }
    }
    return field;
}

}  // namespace Engine
