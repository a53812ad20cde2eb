/*
 * Checks sizes and rectangles first and puts off GL storage until a texture is first bound. Write
 * binds before it stores, because the upload goes to whichever texture is bound, and Bind itself
 * calls Store to clear new storage. One counter shared by all textures also moves on for writes
 * made without graphics.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/content/content_files.h"
#include "engine/input/screen.h"
#include "engine/render/texture2d.h"

namespace Engine {
namespace {

std::uint64_t changes = 0;

}  // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : width(width), height(height), format(format) {
    ++changes;
    constexpr int longestSide = 16384;
    if (std::min(width, height) < 1 || std::max(width, height) > longestSide) {
        throw std::invalid_argument("a texture cannot be " + std::to_string(width) + " by " +
                                    std::to_string(height));
    }
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
    return std::make_shared<Texture2D>(Bitmap::Decode(Content::ReadFile(path)));
}

void Texture::Write(int x, int y, int columns, int rows, std::span<const std::byte> bytes) {
    // The sides are compared with what is left beyond x and y, so no sum can overflow, and
    // negative numbers are turned away before ByteCount sees them.
    const bool fits = std::min({x, y, columns, rows}) >= 0 && columns <= width - x &&
                      rows <= height - y && bytes.size() == ByteCount(columns, rows);
    if (!fits) throw std::out_of_range("the pixels do not fit the texture");
    ++changes;
    if (!Screen::HasGraphics()) return;
    Bind();
    Store(x, y, columns, rows, bytes.data());
}

std::uint64_t Texture::Changes() {
    return changes;
}

unsigned Texture::Bind() const {
    const bool isNew = !object.Exists();
    glBindTexture(GL_TEXTURE_2D, object.Name());
    if (isNew) {
        glTexStorage2D(GL_TEXTURE_2D, 1, format == TextureFormat::Rgba ? GL_RGBA8 : GL_R8, width,
                       height);
        // GL leaves new storage undefined, so it is cleared, row by row to need a buffer of only
        // one row.
        const std::vector<std::byte> blankRow(ByteCount(width, 1));
        for (int y = 0; y < height; ++y) Store(0, y, width, 1, blankRow.data());
    }
    // Both settings are public fields that can change between binds, so they are sent each time.
    for (const GLenum direction : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, direction,
                        filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis,
                        wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return object.Name();
}

void Texture::Store(int x, int y, int columns, int rows, const void* bytes) const {
    // GL's default alignment of 4 would take a grey row 3 pixels wide to be 4 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, columns, rows,
                    format == TextureFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, bytes);
}

std::size_t Texture::ByteCount(int columns, int rows) const {
    return (format == TextureFormat::Rgba ? sizeof(Pixel) : 1) * columns * rows;
}

}  // namespace Engine
