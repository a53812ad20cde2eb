#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/reflect/describe.h"

namespace Engine {

class Font;

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};
ENGINE_DESCRIBE_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
                     BottomRight)

/// What becomes of a text that is too large for its box.
enum class TextOverflow {
    Shrink,  ///< it is set smaller until it fits
    Clip,    ///< lines outside the box are dropped, so a log aligned to the bottom shows its end
};
ENGINE_DESCRIBE_ENUM(TextOverflow, Shrink, Clip)

/// Breaks a text into lines and places its characters in a box centred on the origin.
/// Its buffers are kept, so laying out a text no longer than an earlier one allocates nothing.
class TextLayout {
public:
    struct Settings {
        Vector2 box;  ///< a side of zero sets no limit in its direction
        float fontSize = 1;
        TextAlignment alignment = TextAlignment::Center;
        TextOverflow overflow = TextOverflow::Shrink;
        bool wrap = true;

        bool operator==(const Settings&) const = default;
    };

    struct Glyph {
        char32_t character;
        Vector2 pen;  ///< on the baseline
    };

    void Arrange(Font& font, std::string_view text, const Settings& settings);

    /// The visible characters in reading order.
    std::span<const Glyph> Glyphs() const { return glyphs; }
    /// The size of an em, after any shrinking.
    float FontSize() const { return fontSize; }
    /// The size of the block of lines.
    Vector2 Size() const { return SizeInEms() * fontSize; }
    /// The point on the baseline where a further character would go.
    Vector2 End() const { return end; }

private:
    struct Character {
        char32_t code;
        float advance;
    };

    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    enum class LongWords { KeepWhole, Split };

    void Read(Font& font, std::string_view text);
    float LargestSizeThatFits(const Settings& settings);
    bool Fits(const Settings& settings, float size);
    void BreakLines(const Settings& settings, float size, LongWords longWords);
    std::size_t AddLine(std::size_t begin, float maxWidth, LongWords longWords);
    Vector2 SizeInEms() const;
    void Place(const Settings& settings);

    std::vector<Character> characters;
    std::vector<Line> lines;
    std::vector<Glyph> glyphs;
    float fontSize = 0;
    Vector2 end;
};

}  // namespace Engine
