/*
 * Writes amounts of money as short dollar texts, choosing the unit by size and sharing one
 * two-decimal formatter.
 */
#include "game/play/money/money_format.h"

#include <array>
#include <charconv>
#include <cmath>

namespace TheGame::Scripts::MoneyFormat {

std::string GetMoneyText(int value) {
    const auto amount = static_cast<float>(value);
    // The float comparison rounds amounts just below a billion up: 999,999,999 already reads
    // "$1.00B".
    if (amount >= B) return "$" + WithTwoDecimals(amount / B) + "B";
    if (value < K) return "$" + std::to_string(value);
    if (value < M) return "$" + WithTwoDecimals(amount / K) + "K";
    return "$" + WithTwoDecimals(amount / M) + "M";
}

std::string WithTwoDecimals(float value) {
    // 0.125 becomes 12.5, then 13, and so 0.13.
    const double rounded =
        std::round(value * 100.0) / 100;  // halves up, where formatting goes to even
    // Room for the largest float written out in full.
    std::array<char, 48> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), rounded,
                                       std::chars_format::fixed, 2)
                             .ptr};
}

}  // namespace TheGame::Scripts::MoneyFormat
