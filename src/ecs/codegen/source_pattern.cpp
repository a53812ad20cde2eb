/*
 * Expands text patterns by plain substring search; Repeat numbers its copies by handing each one
 * to Fill.
 */
#include "ecs/codegen/source_pattern.h"

namespace Quarn::Ecs::SourcePattern {

std::string Repeat(std::string_view pattern, int count, std::string_view separator) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += separator;
        text += Fill(pattern, {{"#", std::to_string(i)}});
    }
    return text;
}

std::string Fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string text(pattern);
    for (const auto& [key, value] : values) {
        // The search resumes behind the inserted text, so a value that contains its own key is not
        // expanded again.
        for (auto at = text.find(key); at != text.npos; at = text.find(key, at + value.size())) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

}  // namespace Quarn::Ecs::SourcePattern
