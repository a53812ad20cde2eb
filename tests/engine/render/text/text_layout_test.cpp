/*
 * Arranges text without drawing it and checks line breaks, shrinking, alignment and clipping.
 * Lines rebuilds the lines from the placed glyphs; positions, used size and font size are read
 * from the same layout object, which holds the result of the latest Arrange.
 */
#include "engine/render/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/render/text/font.h"

namespace Engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    /// The placed characters, with a bar between lines.
    std::u32string Lines(std::string_view text, const TextLayout::Settings& settings) {
        layout.Arrange(font, text, settings);
        std::u32string lines;
        const auto glyphs = layout.Glyphs();
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            // y points up, so a lower pen begins a new line. Spaces between words leave no glyph,
            // which is why "one  two a b" ends in "twoab".
            if (i > 0 && glyphs[i].pen.y < glyphs[i - 1].pen.y) lines += '|';
            lines += glyphs[i].character;
        }
        return lines;
    }

    Font font;
    TextLayout layout;
};

TEST_F(TextLayoutTest, BreaksLinesWhereEachLanguageAllows) {
    // The width of 4.2 holds four full-width characters, and the height of 0 sets no limit. A full
    // stop may not begin a line nor an opening bracket end one, so a break moves back by a
    // character. A word too long for a line is broken.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"one  two a b", U"one|twoab"},
        {"a\r\nb", U"a|b"},
        {"вода течёт", U"вода|течёт"},
        {"一二三四五六", U"一二三四|五六"},
        {"一二三四。五", U"一二三|四。五"},
        {"一二三「四」", U"一二三|「四」"},
        {"a mmm !", U"a|mmm!"},
        {"mmmmmm", U"mmmm|mm"}};
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Lines(text, {.box = {4.2F, 0}, .overflow = TextOverflow::Clip}), lines) << text;
    }
}

TEST_F(TextLayoutTest, ShrinksJustEnoughToFitAndKeepsWordsWhole) {
    const TextLayout::Settings button{.box = {200, 90}, .fontSize = 60};
    for (const char* text : {"Weiterspielen", "Уровень пройден", "タップして続ける", "a\nb\nc"}) {
        layout.Arrange(font, text, button);
        // The larger share of the box has to be almost 1: less means shrunk too far, more means
        // that the text sticks out.
        const Vector2 used = layout.Size() / button.box;
        EXPECT_THAT(std::max(used.x, used.y),
                    testing::AllOf(testing::Gt(0.98F), testing::Le(1.001F)))
            << text;
    }
    EXPECT_EQ(Lines("Weiterspielen", button), U"Weiterspielen");
    EXPECT_EQ(Lines("OK", button), U"OK");
    EXPECT_EQ(layout.FontSize(), 60);
}

TEST_F(TextLayoutTest, AlignsToTheSidesOfTheBox) {
    const std::pair<TextAlignment, Vector2> cases[] = {{TextAlignment::TopLeft, {-4.5F, 2.5F}},
                                                       {TextAlignment::Center, {0, 0}},
                                                       {TextAlignment::Right, {4.5F, 0}},
                                                       {TextAlignment::Bottom, {0, -2.5F}}};
    for (const auto& [alignment, centre] : cases) {
        // The space at the end must not shift the glyph, which is 1 wide: at the left of a box 10
        // wide its centre is at -5 + 0.5 = -4.5.
        layout.Arrange(font, "水 ", {.box = {10, 6}, .alignment = alignment});
        const Vector2 placed = layout.Glyphs()[0].pen + Vector2(1, Font::capitalHeight) / 2.0F;
        EXPECT_LT(Distance(placed, centre), 0.02F) << static_cast<int>(alignment);
    }
}

TEST_F(TextLayoutTest, ClippingKeepsTheLinesAtTheAlignedSide) {
    // A height of 2.5 has room for two whole lines of the four.
    TextLayout::Settings log{
        .box = {9, 2.5F}, .alignment = TextAlignment::BottomLeft, .overflow = TextOverflow::Clip};
    EXPECT_EQ(Lines("1\n2\n3\n4", log), U"3|4");
    log.alignment = TextAlignment::TopLeft;
    EXPECT_EQ(Lines("1\n2\n3\n4", log), U"1|2");
}

}  // namespace
}  // namespace Engine
