#pragma once

#include <string_view>
#include <vector>

namespace QuarnGame {

/// The pieces between the separators, empty ones included, so there is always at least one.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

}  // namespace QuarnGame
