#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/asset.h"
#include "engine/render/gl/gl_object.h"

namespace Engine {

enum class TextureFormat {
    Rgba,  ///< four bytes a pixel, colours multiplied by their opacity
    Grey,  ///< one byte a pixel, which a shader reads as red
};
enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat };

/// A picture that shaders can read; (0, 0) is its bottom left. It starts clear.
class Texture : public Asset {
public:
    /// Throws `std::invalid_argument` unless both sides are from 1 to 16384.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);

    /// A PNG, or an SVG at its own size.
    static std::shared_ptr<Texture> FromFile(const std::string& path);

    int Width() const { return width; }
    int Height() const { return height; }

    /// Replaces a rectangle with tightly packed rows, the lowest first. Throws `std::out_of_range`
    /// when the rectangle or the bytes do not fit.
    void Write(int x, int y, int columns, int rows, std::span<const std::byte> bytes);

    /// A count that moves on whenever a texture is made or written to.
    static std::uint64_t Changes();

    /// Puts the texture on the active GL texture unit, and returns its name.
    unsigned Bind() const;

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

private:
    void Store(int x, int y, int columns, int rows, const void* bytes) const;
    std::size_t ByteCount(int columns, int rows) const;

    int width;
    int height;
    TextureFormat format;
    mutable GlObject object{GlObject::Kind::Texture};
};

}  // namespace Engine
