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

}  // namespace Engine
