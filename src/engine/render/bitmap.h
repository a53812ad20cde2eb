#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// A colour in four bytes.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    Color ToColor() const;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the bottom, its colours multiplied by their opacity.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    /// Starts clear.
    Bitmap(int width, int height);

    /// Reads a PNG, or an SVG at its own size. Throws `std::runtime_error`.
    static Bitmap Decode(std::string_view bytes);
    /// Draws an SVG so many pixels wide. Throws `std::runtime_error`.
    static Bitmap RasteriseSvg(std::string_view svg, int width);

    /// Throws `std::runtime_error`.
    void SavePng(const std::filesystem::path& path) const;

    /// Throws `std::out_of_range` outside the picture.
    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    Pixel At(int x, int y) const { return pixels[IndexOf(x, y)]; }

private:
    std::size_t IndexOf(int x, int y) const;
};

}  // namespace Engine
