/*
 * Takes strings apart with Utf8::PopFront, one character at a time: a broken sequence gives a
 * single U+FFFD, and a good byte after it is still read.
 */
#include "engine/render/text/utf8.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Utf8, ReadsEveryLengthAndRecoversFromMalformedBytes) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"aж水😀", U"aж水😀"}, {"\x80z", U"\uFFFDz"}, {"\xE6\xB0z", U"\uFFFDz"},
        {"\xE6", U"\uFFFD"}, {"\xFFz", U"\uFFFDz"}, {"\xF7\xBF\xBF\xBF", U"\uFFFD"}};
    // A copy, since PopFront shortens the view it is given.
    for (auto [bytes, expected] : cases) {
        std::u32string read;
        while (!bytes.empty()) read += Utf8::PopFront(bytes);
        EXPECT_EQ(read, expected);
    }
}

}  // namespace
}  // namespace Engine
