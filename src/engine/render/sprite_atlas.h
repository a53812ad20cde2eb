#pragma once

#include <map>
#include <tuple>

#include "engine/math/rect.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Engine {

/// The run's rasterised sprites, packed into shared textures so that different sprites go in one
/// draw call. Sizes come in steps, which bounds what an animation or a resized window can add.
class SpriteAtlas {
public:
    struct Raster {
        const Texture* texture = nullptr;  ///< null for a sprite that cannot be drawn
        Rect uv;                           ///< of the sprite's own rectangle
        Vector2 margin;  ///< sprite pixels by which the picture reaches beyond that rectangle
    };

    /// The sprite, for showing at `density` screen pixels to one of its own. With a `reach`, in
    /// sprite pixels along x and y, it is the band around the sprite instead.
    const Raster& Find(const Sprite& sprite, float density, Vector2 reach = Vector2(0));

private:
    /// Copies the picture into a texture, and returns that and the picture's lowest corner in it.
    std::pair<const Texture*, Vector2> Pack(const Bitmap& picture);
    Raster Rasterise(const Sprite& sprite, int width, Vector2 reach);

    /// By sprite, width in pixels, and the band's reach in half pixels.
    std::map<std::tuple<std::size_t, int, int, int>, Raster> rasters;
    std::vector<std::unique_ptr<Texture>> textures;

    // The page is filled in shelves from the bottom.
    Texture* page = nullptr;
    glm::ivec2 cursor;
    int shelfHeight = 0;
};

}  // namespace Engine
