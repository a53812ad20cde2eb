#include "engine/render/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/render/text/font.h"
#include "engine/render/text/utf8.h"

namespace Engine {
namespace {

constexpr float lineHeight = 1.3F;
/// Capitals and digits stand in the middle of their line, so a number is centred in a badge.
constexpr float baselineDepth = (1 + Font::capitalHeight) / 2;
/// Makes room for the weight that glyphs are drawn with.
constexpr float letterSpacing = 0.02F;
/// Below this share of its size a text is not worth reading, and long words are split instead.
constexpr float smallestShare = 0.2F;
constexpr int fittingSteps = 10;
constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float tolerance = 1e-3F;

/// Chinese and Japanese are written without spaces, and a line may end at nearly any character.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst =
        U" ,.!?:;)%…、。，．！？：；）」』】》ーぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    constexpr std::u32string_view neverLast = U"($（「『【《";
    // Also after a space, which French puts before "!" and "?".
    if (neverFirst.find(after) != std::u32string_view::npos) return false;
    if (neverLast.find(before) != std::u32string_view::npos) return false;
    return before == ' ' || IsIdeographic(before) || IsIdeographic(after);
}

float Limit(float side) {
    return side > 0 ? side : unlimited;
}

/// The share of the spare room that lies left of the text, and above it.
Vector2 SpareRoomShare(TextAlignment alignment) {
    constexpr int columns = 3;
    const int index = static_cast<int>(alignment);
    return Vector2(index % columns, index / columns) / 2.F;
}

}  // namespace

void TextLayout::Arrange(Font& font, std::string_view text, const Settings& settings) {
    Read(font, text);
    const bool shrinks = settings.overflow == TextOverflow::Shrink;
    fontSize = shrinks ? LargestSizeThatFits(settings) : settings.fontSize;
    BreakLines(settings, fontSize, LongWords::Split);
    Place(settings);
}

void TextLayout::Read(Font& font, std::string_view text) {
    characters.clear();
    while (!text.empty()) {
        const char32_t code = Utf8::PopFront(text);
        if (code == '\n') {
            characters.push_back({code, 0});
        } else if (code >= ' ') {
            characters.push_back({code, font.Advance(code) + letterSpacing});
        }
    }
}

float TextLayout::LargestSizeThatFits(const Settings& settings) {
    if (Fits(settings, settings.fontSize)) return settings.fontSize;
    float fitting = settings.fontSize * smallestShare;
    float tooLarge = settings.fontSize;
    for (int step = 0; step < fittingSteps; ++step) {
        const float size = (fitting + tooLarge) / 2;
        (Fits(settings, size) ? fitting : tooLarge) = size;
    }
    return fitting;
}

bool TextLayout::Fits(const Settings& settings, float size) {
    BreakLines(settings, size, LongWords::KeepWhole);
    const Vector2 needed = SizeInEms();
    return needed.x <= Limit(settings.box.x) / size && needed.y <= Limit(settings.box.y) / size;
}

void TextLayout::BreakLines(const Settings& settings, float size, LongWords longWords) {
    const float maxWidth = settings.wrap ? Limit(settings.box.x) / size : unlimited;
    lines.clear();
    for (std::size_t next = 0; next <= characters.size();)
        next = AddLine(next, maxWidth, longWords);
}

/// Returns where the next line begins, which is past the text's end after the last line.
std::size_t TextLayout::AddLine(std::size_t begin, float maxWidth, LongWords longWords) {
    Line line{begin, begin, 0};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (; line.end < characters.size() && characters[line.end].code != '\n'; ++line.end) {
        const auto [code, advance] = characters[line.end];
        pen += advance;
        if (code == ' ') continue;  // spaces at a line's end hang outside it

        if (line.end > begin) {
            if (MayBreakBetween(characters[line.end - 1].code, code)) atLastBreak = line;
            if (pen > maxWidth && (atLastBreak || longWords == LongWords::Split)) {
                return lines.emplace_back(atLastBreak.value_or(line)).end;
            }
        }
        line.width = pen;
    }
    return lines.emplace_back(line).end + 1;
}

Vector2 TextLayout::SizeInEms() const {
    if (lines.empty()) return {};
    return {std::ranges::max(lines, {}, &Line::width).width,
            1 + lineHeight * static_cast<float>(lines.size() - 1)};
}

void TextLayout::Place(const Settings& settings) {
    const Vector2 box = settings.box;
    const Vector2 share = SpareRoomShare(settings.alignment);
    const float edge = Limit(box.y) / 2 + tolerance;
    float top = box.y / 2 - (box.y - Size().y) * share.y;

    glyphs.clear();
    for (const Line& line : lines) {
        const bool clipped =
            settings.overflow == TextOverflow::Clip && (top > edge || top - fontSize < -edge);
        end = {
            -box.x / 2 + (box.x - line.width * fontSize) * share.x + letterSpacing / 2 * fontSize,
            top - baselineDepth * fontSize};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (!clipped && characters[i].code != ' ') glyphs.push_back({characters[i].code, end});
            end.x += characters[i].advance * fontSize;
        }
        top -= lineHeight * fontSize;
    }
}

}  // namespace Engine
