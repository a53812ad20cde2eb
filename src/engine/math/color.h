#pragma once

#include <string_view>

#include "engine/reflect/describe.h"

namespace Engine {

/// Red, green, blue and opacity, each from 0 to 1. Starts clear; `Color{r, g, b}` is opaque.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    /// Reads "#rrggbb" or "#rrggbbaa"; throws `std::invalid_argument` on anything else.
    static Color Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }

    ENGINE_DESCRIBE(Color, (), r, g, b, a)
};

namespace Colors {
constexpr Color clear{0, 0, 0, 0};
constexpr Color black{0, 0, 0};
constexpr Color gray{0.5F, 0.5F, 0.5F};
constexpr Color white{1, 1, 1};
constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};
constexpr Color yellow{1, 1, 0};
constexpr Color cyan{0, 1, 1};
constexpr Color magenta{1, 0, 1};
}  // namespace Colors

}  // namespace Engine
