/*
 * Takes UTF-8 characters off either end of a text by counting the leading ones of a byte: none is
 * a single-byte character, one a continuation, and two to four the length of a sequence.
 */
#include "engine/render/text/utf8.h"

#include <bit>
#include <cassert>

namespace Engine::Utf8 {
namespace {

constexpr int longestSequence = 4;
constexpr int bitsPerContinuation = 6;
constexpr char32_t lastCharacter = 0x10FFFF;

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

bool IsContinuation(char byte) {
    return LeadingOnes(byte) == 1;
}

char32_t PopPayload(std::string_view& text) {
    const char byte = text.front();
    text.remove_prefix(1);
    // Lead byte 0xE2 has three leading ones, so the mask is 0x7F >> 3 = 0x0F and 2 remains.
    return static_cast<unsigned char>(byte) & (0x7FU >> LeadingOnes(byte));
}

}  // namespace

char32_t PopFront(std::string_view& text) {
    assert(!text.empty());
    const int length = LeadingOnes(text.front());
    char32_t character = PopPayload(text);
    if (length == 0) return character;
    if (length == 1 || length > longestSequence) return replacement;

    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text and is read as the next character.
        if (text.empty() || !IsContinuation(text.front())) return replacement;
        character = character << bitsPerContinuation | PopPayload(text);
    }
    return character <= lastCharacter ? character : replacement;
}

void PopBack(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (!IsContinuation(last)) return;
    }
}

}  // namespace Engine::Utf8
