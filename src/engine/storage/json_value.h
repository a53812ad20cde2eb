#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/json.h"

// For the engine's own sources: it shows the JSON library.

namespace Engine {

using JsonValue = nlohmann::ordered_json;

/// Throws `JsonError` on bad syntax, on a key given twice and on nesting so deep that walking it
/// could exhaust the stack.
JsonValue ParseJson(std::string_view text);

std::string PrintJson(const JsonValue& value, Json::Style style);

/// A number, or for what JSON's numbers cannot hold, a word.
JsonValue JsonOfReal(double number);
std::optional<double> RealOfJson(const JsonValue& value);

/// The text in double quotes, for a message.
std::string Quoted(std::string_view text);

}  // namespace Engine
