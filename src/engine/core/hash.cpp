/*
 * Computes MD5 digests and 32-bit xxHash values by handing the bytes to the C libraries for them.
 */
#include "engine/core/hash.h"

#include <md5.h>
#include <xxhash.h>

namespace Engine {

std::array<std::uint8_t, 16> Md5(std::string_view bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::array<std::uint8_t, 16> digest{};
    MD5Final(digest.data(), &context);
    return digest;
}

std::uint32_t XxHash32(std::span<const std::byte> bytes, std::uint32_t seed) {
    return XXH32(bytes.data(), bytes.size(), seed);
}

std::uint32_t XxHash32(std::string_view text, std::uint32_t seed) {
    // Views the characters as bytes without copying, so equal bytes and seeds hash alike through
    // either overload.
    return XxHash32(std::as_bytes(std::span(text)), seed);
}

}  // namespace Engine
