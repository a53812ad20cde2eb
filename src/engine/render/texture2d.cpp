/*
 * Uploads a bitmap kept in memory; ReadPixels changes only that bitmap, so the texture shows it
 * after Apply.
 */
#include "engine/render/texture2d.h"

#include <stdexcept>

#include "engine/render/gl/read_back.h"
#include "engine/render/render_texture.h"

namespace Engine {

// The base takes its sides from the picture before the picture is moved into the bitmap.
Texture2D::Texture2D(Bitmap picture)
    : Texture(picture.width, picture.height), bitmap(std::move(picture)) {
    Apply();
}

void Texture2D::ReadPixels(const RenderTexture& source) {
    if (source.Width() < Width() || source.Height() < Height()) {
        throw std::runtime_error("the render texture is too small to read from");
    }
    bitmap = ReadBack(&source, Width(), Height());
}

void Texture2D::Apply() {
    Write(0, 0, Width(), Height(), std::as_bytes(std::span(bitmap.pixels)));
}

}  // namespace Engine
