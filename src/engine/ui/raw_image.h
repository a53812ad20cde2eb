#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

class Texture;

/// A whole texture stretched over the rectangle.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }

    void Paint(Painter& painter) override;

private:
    std::shared_ptr<Texture> texture;

    ENGINE_DESCRIBE(RawImage, (Graphic), texture)
};

}  // namespace Engine
