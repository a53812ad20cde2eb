/*
 * Moves pictures between SDL surfaces and `Bitmap`. A surface has its top row first and plain
 * colours, while a bitmap has its bottom row first and colours multiplied by opacity, so loading
 * flips and multiplies, and saving flips and divides. Surfaces and streams pass into owning
 * pointers as soon as they are made, and a null from SDL becomes an exception with SDL's own
 * message.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int fullByte = 255;

struct SdlCloser {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <class T>
std::unique_ptr<T, SdlCloser> Own(T* made, const std::string& failure) {
    if (!made) throw std::runtime_error(failure + ": " + SDL_GetError());
    return std::unique_ptr<T, SdlCloser>(made);
}

// The stream reads the caller's bytes in place, so they must outlive it. SDL makes no stream for
// zero bytes, so empty input throws.
auto StreamOf(std::string_view bytes) {
    return Own(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "no picture");
}

// Steps by `pitch`, the bytes from one row to the next, because rows may end in padding. A `y` of
// 0 is the last row of the surface.
std::span<Pixel> RowFromBottom(const SDL_Surface& surface, int y) {
    auto* top = static_cast<std::uint8_t*>(surface.pixels);
    auto* row = top + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
    return {reinterpret_cast<Pixel*>(row), static_cast<std::size_t>(surface.w)};
}

/// The pixel with its colour, but not its opacity, scaled by a fraction.
Pixel Scaled(Pixel pixel, int numerator, int denominator) {
    const auto scale = [&](int channel) {
        // Half the denominator is added to round to the nearest. A channel of 200 at opacity 10 is
        // stored as (2000 + 127) / 255 = 8, and saving gives (8 * 255 + 5) / 10 = 204, so faint
        // pixels lose precision.
        const int rounded = (channel * numerator + denominator / 2) / denominator;
        // Dividing by opacity passes 255 when a channel is greater than its alpha.
        return static_cast<std::uint8_t>(std::min(rounded, fullByte));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Bitmap FromSurface(SDL_Surface* loaded) {
    const auto original = Own(loaded, "cannot read the picture");
    // This format has the bytes in the order r, g, b, a on any machine, as `Pixel` does, so rows
    // can be read as pixels.
    const auto surface = Own(SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_RGBA32, 0),
                             "cannot convert the picture");
    Bitmap bitmap(surface->w, surface->h);
    auto out = bitmap.pixels.begin();
    for (int y = 0; y < bitmap.height; ++y) {
        for (const Pixel pixel : RowFromBottom(*surface, y))
            *out++ = Scaled(pixel, pixel.a, fullByte);
    }
    return bitmap;
}

}  // namespace

Pixel Pixel::From(Color color) {
    const auto toByte = [](float share) {
        // Written so that NaN gives zero.
        return static_cast<std::uint8_t>(share > 0 ? std::min(share, 1.0F) * fullByte + 0.5F : 0);
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color Pixel::ToColor() const {
    const auto toShare = [](float byte) { return byte / fullByte; };
    return {toShare(r), toShare(g), toShare(b), toShare(a)};
}

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
    // The 0 tells SDL_image not to close the stream, which its owner closes at the end of the
    // statement.
    return FromSurface(IMG_Load_RW(StreamOf(bytes).get(), 0));
}

Bitmap Bitmap::RasteriseSvg(std::string_view svg, int width) {
    // With a height of 0, SDL_image derives it from the width and the drawing's proportions.
    return FromSurface(IMG_LoadSizedSVG_RW(StreamOf(svg).get(), width, 0));
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    const std::string failure = "cannot write " + path.string();
    const auto surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGBA32), failure);
    auto in = pixels.begin();
    for (int y = 0; y < height; ++y) {
        for (Pixel& out : RowFromBottom(*surface, y)) {
            const Pixel pixel = *in++;
            // A pixel with no opacity is copied as it is, since it would divide by zero.
            out = pixel.a > 0 ? Scaled(pixel, fullByte, pixel.a) : pixel;
        }
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(failure + ": " + SDL_GetError());
    }
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    // Both coordinates are checked, because an `x` past the width would otherwise land in the next
    // row.
    if (x < 0 || x >= width || y < 0 || y >= height) throw std::out_of_range("no such pixel");
    return static_cast<std::size_t>(y) * width + x;
}

}  // namespace Engine
