/*
 * Reads a hex colour into one 32-bit number, red in the top byte and alpha in the lowest, then
 * splits it into channels.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Engine {

Color Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    const bool opaque = text.size() == std::string_view("#rrggbb").size();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is tested first, so text[0] exists. Parsing "#12345g" stops before the end and is
    // refused.
    if (!(hasAlpha || opaque) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw std::invalid_argument('"' + std::string(text) + "\" is not a colour like #rrggbb");
    }
    // "#ff8000" becomes 0xff8000ff, whose green is 128 / 255.
    if (opaque) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 0xff) / 255;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace Engine
