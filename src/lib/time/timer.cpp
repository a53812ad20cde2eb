/*
 * Holds the parts of `Timer` that need the easing library or number formatting.
 */
#include "lib/time/timer.h"

#include <array>
#include <charconv>

#include "lib/easing/interpolations.h"

namespace QuarnLib::Utils {
namespace {

std::string DecimalText(float number) {
    std::array<char, 64> digits{};  // enough for any float without an exponent
    // Without a precision argument, `to_chars` writes the fewest digits that read back as the same
    // float, so 0.25 gives "0.25" and 2 gives "2".
    char* end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr;
    return {digits.data(), end};
}

}  // namespace

float Timer::NormalizedTimePingPong() const {
    return Quarn::Tween::Interpolations::PingPong(NormalizedTime());
}

std::string Timer::ToString() const {
    return DecimalText(timer) + "/" + DecimalText(duration);
}

}  // namespace QuarnLib::Utils
