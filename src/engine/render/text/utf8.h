#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// What a malformed sequence reads as.
constexpr char32_t replacement = U'\uFFFD';

/// Takes the first character off a text that is not empty.
char32_t PopFront(std::string_view& text);

/// Removes the last character, however many bytes it has. An empty text stays empty.
void PopBack(std::string& text);

}  // namespace Engine::Utf8
