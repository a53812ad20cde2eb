/*
 * Takes a sprite's measurements from the text of its root `<svg>` tag and keeps the whole text for
 * rasterising later. This is a plain text search and no XML parse: `RootTag` evens out the white
 * space, on which the search in `Numbers` relies. An absent attribute yields `nullopt`, while a
 * malformed one throws.
 */
#include "engine/render/sprite.h"

#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/content/content_files.h"

namespace Engine {
namespace {

/// The `<svg ...>` tag, with single blanks for all its white space.
std::string RootTag(const std::string& svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string::npos) throw std::runtime_error("is not an SVG picture");
    std::istringstream words(svg.substr(start, svg.find('>', start) - start));
    std::string tag;
    for (std::string word; words >> word;) tag += word + ' ';
    return tag;
}

template <int count>
std::optional<glm::vec<count, float>> Numbers(const std::string& tag,
                                              const std::string& attribute) {
    // The leading blank keeps `width` from matching inside `stroke-width`. The equals sign must
    // follow the name directly.
    const std::string opening = ' ' + attribute + '=';
    const std::size_t found = tag.find(opening);
    if (found == std::string::npos) return std::nullopt;

    std::istringstream text(tag.substr(found + opening.size()));
    glm::vec<count, float> numbers;
    char quote = 0;
    char closingQuote = 0;
    text >> quote;
    for (int i = 0; i < count; ++i) text >> numbers[i];
    // The same quote must come right after the last number, so `"100px"` and `"1, 2"` for a pair
    // are refused.
    if (!(text >> closingQuote) || closingQuote != quote) {
        throw std::runtime_error('"' + attribute + "\" takes " + std::to_string(count) +
                                 " plain number(s)");
    }
    return numbers;
}

}  // namespace

// The hash reads the member `svg`, which is declared and so initialised first; `text` has been
// moved from by then.
Sprite::Sprite(std::string text) : svg(std::move(text)), hash(std::hash<std::string>()(svg)) {
    const std::string tag = RootTag(svg);
    if (const auto width = Numbers<1>(tag, "width")) size.x = width->x;
    if (const auto height = Numbers<1>(tag, "height")) size.y = height->x;
    if (const auto density = Numbers<1>(tag, "data-pixels-per-unit")) pixelsPerUnit = density->x;
    pivot = Numbers<2>(tag, "data-pivot").value_or(pivot);
    // The order is left, bottom, right, top: `1 2 3 4` puts 1 on the left and 4 at the top.
    const Vector4 margins = Numbers<4>(tag, "data-border").value_or(Vector4(0));
    border = {{margins.x, margins.y}, {margins.z, margins.w}};

    if (size.x <= 0 || size.y <= 0 || pixelsPerUnit <= 0) {
        throw std::runtime_error("needs a width, a height and pixels per unit above zero");
    }
    // Opposite margins may use up the whole size, as 20 and 20 do in a width of 40, but may not
    // overlap.
    if (glm::any(glm::lessThan(margins, Vector4(0))) ||
        glm::any(glm::greaterThan(border.low + border.high, size))) {
        throw std::runtime_error("has a border that does not fit inside it");
    }
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& path) {
    return std::make_shared<Sprite>(Content::ReadFile(path));
}

}  // namespace Engine
