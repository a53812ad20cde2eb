#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// One byte per pixel, row by row from the bottom.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    GreyImage() = default;
    GreyImage(int width, int height) : width(width), height(height), pixels(width * height) {}

    std::uint8_t& At(int x, int y) { return pixels[y * width + x]; }
    std::uint8_t At(int x, int y) const { return pixels[y * width + x]; }
};

}  // namespace Engine
