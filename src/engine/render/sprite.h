#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/asset.h"
#include "engine/math/vector.h"

namespace Engine {

/// An SVG picture, which is rasterised for the size at which it is seen. Its `<svg>` element gives
/// `width` and `height`, and may give `data-border`, `data-pivot` and `data-pixels-per-unit`.
class Sprite final : public Asset {
public:
    /// The margins, in sprite pixels, that keep their size when the sprite is stretched.
    struct Border {
        Vector2 low;   ///< left and bottom
        Vector2 high;  ///< right and top

        bool IsEmpty() const { return low + high == Vector2(0); }
    };

    /// Throws `std::runtime_error` when the size is missing or an attribute is wrong.
    explicit Sprite(std::string svg);

    static std::shared_ptr<Sprite> FromFile(const std::string& path);

    /// In sprite pixels.
    Vector2 Size() const { return size; }
    const Border& GetBorder() const { return border; }
    /// The point that lies at a renderer's origin, from (0, 0) at the bottom left to (1, 1).
    Vector2 Pivot() const { return pivot; }
    /// Sprite pixels to a world unit.
    float PixelsPerUnit() const { return pixelsPerUnit; }

    const std::string& Svg() const { return svg; }
    /// The same for the same picture, however often it is loaded.
    std::size_t Hash() const { return hash; }

private:
    std::string svg;
    std::size_t hash;
    Vector2 size;
    Border border;
    Vector2 pivot{0.5F};
    float pixelsPerUnit = 100;
};

}  // namespace Engine
