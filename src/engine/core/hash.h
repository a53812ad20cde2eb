#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Engine {

std::array<std::uint8_t, 16> Md5(std::string_view bytes);

std::uint32_t XxHash32(std::span<const std::byte> bytes, std::uint32_t seed = 0);
std::uint32_t XxHash32(std::string_view text, std::uint32_t seed = 0);

/// The number that stands for a name, such as a shader property's or an animator state's (FNV-1a).
constexpr int NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return static_cast<int>(hash);
}

}  // namespace Engine
