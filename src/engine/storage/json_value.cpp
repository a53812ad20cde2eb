/*
 * Sets the engine's own rules around the JSON library. `ParseJson` runs a `StructureCheck` as the
 * parser's callback and reports the library's errors as `JsonError`. `JsonOfReal` and `RealOfJson`
 * share three words for the reals that JSON lacks, so what one writes the other reads.
 */
#include "engine/storage/json_value.h"

#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace Engine {
namespace {

/// Watches the parser for what the library lets through.
class StructureCheck {
public:
    bool operator()(int depth, JsonValue::parse_event_t event, const JsonValue& parsed) {
        using Event = JsonValue::parse_event_t;
        if (depth > maxDepth) throw JsonError("nested too deeply");
        if (event == Event::object_start) open.emplace_back();
        if (event == Event::object_end) open.pop_back();
        if (event == Event::key) AddKey(parsed.get_ref<const std::string&>());
        // True keeps the value in the tree; a refusal is made by throwing instead.
        return true;
    }

private:
    struct OpenObject {
        std::set<std::string> keys;
        std::string lastKey;
    };

    void AddKey(const std::string& key) {
        // Recorded before the duplicate test, so that the message ends with the repeated key.
        open.back().lastKey = key;
        if (open.back().keys.insert(key).second) return;
        std::string place;
        // Arrays open no entry here, so the place has keys but no indexes: {"a": [{"b": 1, "b":
        // 2}]} gives "a.b is given twice".
        for (const OpenObject& object : open) place += (place.empty() ? "" : ".") + object.lastKey;
        throw JsonError(place + " is given twice");
    }

    static constexpr int maxDepth = 128;

    std::vector<OpenObject> open;
};

constexpr const char* notANumber = "NaN";
constexpr const char* infinity = "Infinity";
constexpr const char* negativeInfinity = "-Infinity";

}  // namespace

JsonValue ParseJson(std::string_view text) {
    try {
        // A `JsonError` from the check is not one of the library's exceptions, so it passes the
        // catch below unchanged.
        return JsonValue::parse(text, StructureCheck());
    } catch (const JsonValue::exception& error) {
        // The library's messages begin with its own error code, in brackets.
        const std::string message = error.what();
        throw JsonError(message.substr(message.find(' ') + 1));
    }
}

std::string PrintJson(const JsonValue& value, Json::Style style) {
    const int indent = style == Json::Style::Indented ? 4 : -1;
    // The `replace` handler puts U+FFFD for bytes that are not UTF-8, where the library's default
    // would throw.
    return value.dump(indent, ' ', false, JsonValue::error_handler_t::replace);
}

JsonValue JsonOfReal(double number) {
    // Left as a number, a NaN or an infinity would be printed by the library as null.
    if (std::isnan(number)) return notANumber;
    if (std::isinf(number)) return number > 0 ? infinity : negativeInfinity;
    return number;
}

std::optional<double> RealOfJson(const JsonValue& value) {
    using Limits = std::numeric_limits<double>;
    // Whole numbers are taken too, rounded if a double cannot hold them: 9007199254740993 becomes
    // 9007199254740992.
    if (value.is_number()) return value.get<double>();
    if (value == notANumber) return Limits::quiet_NaN();
    if (value == infinity) return Limits::infinity();
    if (value == negativeInfinity) return -Limits::infinity();
    return std::nullopt;
}

std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace Engine
