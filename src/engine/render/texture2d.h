#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

namespace Engine {

class RenderTexture;

/// A texture with a copy of its pixels in memory. Changes to the copy show after `Apply`.
class Texture2D final : public Texture {
public:
    Texture2D(int width, int height) : Texture(width, height), bitmap(width, height) {}
    /// Applied at once.
    explicit Texture2D(Bitmap picture);

    /// Both throw `std::out_of_range` outside the texture.
    Color GetPixel(int x, int y) const { return bitmap.At(x, y).ToColor(); }
    void SetPixel(int x, int y, Color color) { bitmap.At(x, y) = Pixel::From(color); }

    /// Fills the copy from the source's bottom left. Throws `std::runtime_error` when the source is
    /// smaller or there are no graphics.
    void ReadPixels(const RenderTexture& source);

    void Apply();

private:
    Bitmap bitmap;
};

}  // namespace Engine
