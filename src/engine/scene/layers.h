#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A set of layers, one bit each.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(int layer) {
        return {layer >= 0 && layer < 32 ? 1U << layer : 0};
    }

    /// Reads names joined by "|", or "*" for all; a leading "~" takes the complement. Throws
    /// `std::invalid_argument` on an unknown name.
    static LayerMask Parse(std::string_view text);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    constexpr bool operator==(const LayerMask&) const = default;
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
};

/// The names of the layers, and which of them meet in physics. At first layer 0 is "Default", the
/// others have no name, and every layer meets every other.
namespace Layers {

constexpr int count = 32;

/// -1 for an unknown name.
int Find(std::string_view name);
const std::string& Name(int layer);
void SetName(int layer, std::string name);

LayerMask MetBy(int layer);
void SetMeet(int a, int b, bool meet);

}  // namespace Layers

}  // namespace Engine
