#pragma once

#include <string>

namespace TheGame::Scripts::MoneyFormat {

constexpr int K = 1'000;
constexpr int M = 1'000'000;
constexpr int B = 1'000'000'000;

/// "$999", "$1.50K", "$2.50M", "$1.00B".
std::string GetMoneyText(int value);

/// The number with exactly two decimals, whatever the system's language.
std::string WithTwoDecimals(float value);

}  // namespace TheGame::Scripts::MoneyFormat
