/*
 * Keeps a texture and paints it through the hooks of its base graphic.
 */
#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A whole texture stretched over the rectangle.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }

    void Paint(Painter& painter) override;

private:
    // Null until one is set or read in; shared, so it lives at least as long as it is held here.
    std::shared_ptr<Texture> texture;

    ENGINE_DESCRIBE(RawImage, (Graphic), texture)
};

}  // namespace Engine
