#pragma once

#include <cstdint>
#include <string_view>

/// Times spans of code and logs the result. Pairs nest: a stop closes the latest open start.
namespace QuarnLib::Utils::Watch {

void StartWatch();
/// The whole milliseconds; for a span shorter than one, its ticks (nanoseconds) negated. Throws
/// `std::invalid_argument` when no span is open.
std::int64_t StopWatch(std::string_view tag);

}  // namespace QuarnLib::Utils::Watch
