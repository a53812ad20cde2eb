/*
 * Walks a JSON tree and a type description side by side and writes each value into memory that the
 * caller provides. `Read` chooses by the type's kind, and the parts of records and containers come
 * back to it, so a derived reader's override sees nested values too. `place` follows the walk and
 * begins each failure's message. A failure is thrown at once and nothing is rolled back, so what
 * was read before it stays written.
 */
#include "engine/storage/json_reader.h"

#include <cmath>
#include <limits>

namespace Engine {

using Detail::As;

void JsonReader::Read(const JsonValue& json, const TypeInfo& type, void* value) {
    switch (type.kind) {
        case TypeKind::Bool: As<bool>(value) = ReadBool(json); return;
        case TypeKind::Integer:
        case TypeKind::Enum: return ReadInteger(json, type, value);
        case TypeKind::Float: As<float>(value) = ReadFloat(json); return;
        case TypeKind::Double: As<double>(value) = ReadDouble(json); return;
        case TypeKind::String:
            if (!json.is_string()) Expected("a string", json);
            json.get_to(As<std::string>(value));
            return;
        case TypeKind::Vector:
            return ReadFloats(json, std::span(static_cast<float*>(value), type.floatCount));
        case TypeKind::Quaternion: {
            std::array<float, 4> xyzw{};
            ReadFloats(json, xyzw);
            // The JSON order is x, y, z, w, but the constructor is given w first: [0, 0, 0, 1]
            // becomes Quaternion(1, 0, 0, 0).
            As<Quaternion>(value) = Quaternion(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
            return;
        }
        case TypeKind::Record:
            ReadFields(json, type, value);
            // Reached only when all the members fitted, as a failure leaves `ReadFields` by
            // exception.
            if (type.afterRead) type.afterRead(value);
            return;
        case TypeKind::List: return ReadList(json, type, value);
        case TypeKind::Map: return ReadMap(json, type, value);
        case TypeKind::Optional: return ReadOptional(json, type, value);
        case TypeKind::Shared: return ReadShared(json, type, value);
        case TypeKind::Opaque:
        case TypeKind::Asset:
        case TypeKind::Reference: break;
    }
    if (type.id != typeid(std::vector<bool>)) Fail("is a " + type.name + ", which cannot be read");
    ReadBools(json, As<std::vector<bool>>(value));
}

// The text's members lead the walk, not the type's fields: fields are set in the text's order, and
// one that the text lacks is not touched. A static field counts as unknown.
void JsonReader::ReadFields(const JsonValue& json, const TypeInfo& type, void* record) {
    if (!json.is_object()) Expected("an object", json);
    for (const auto& [name, member] : json.items()) {
        if (const auto field = type.FindField(name, record); field && !field.info->isStatic) {
            // The address is taken from the owner that `FindField` returned, not from `record`,
            // since the two can differ for a field of a base.
            ReadPart("." + name, member, field.info->type(), field.info->address(field.owner));
        } else {
            OnUnknownField(name);
        }
    }
}

void JsonReader::ReadPart(const std::string& step, const JsonValue& json, const TypeInfo& type,
                          void* part) {
    // With the subject `Scene`, the steps ".items" and "[2]" make the place `Scene.items[2]`. It
    // is cut back only when `Read` returns, so after an exception it still names the failing part,
    // and the same reader would give wrong places if used again.
    place += step;
    Read(json, type, part);
    place.resize(place.size() - step.size());
}

void JsonReader::ReadFloats(const JsonValue& json, std::span<float> floats) {
    if (!json.is_array() || json.size() != floats.size()) {
        Expected(std::to_string(floats.size()) + " numbers", json);
    }
    for (std::size_t i = 0; i < floats.size(); ++i) floats[i] = ReadFloat(json[i]);
}

void JsonReader::Fail(const std::string& problem) const {
    throw JsonError(place + " " + problem);
}

void JsonReader::Expected(const std::string& what, const JsonValue& json) const {
    constexpr std::size_t longestQuote = 60;
    const std::string text = PrintJson(json, Json::Style::Compact);
    // A short value is quoted, as in "must be a string, not 7". One that prints to more than 60
    // characters is only named by its type, as in "not this array".
    Fail("must be " + what + ", not " +
         (text.size() <= longestQuote ? text : std::string("this ") + json.type_name()));
}

bool JsonReader::ReadBool(const JsonValue& json) const {
    if (!json.is_boolean()) Expected("true or false", json);
    return json.get<bool>();
}

double JsonReader::ReadDouble(const JsonValue& json) const {
    const std::optional<double> number = RealOfJson(json);
    if (!number) Expected("a number", json);
    return *number;
}

float JsonReader::ReadFloat(const JsonValue& json) const {
    // The largest float's shortest spelling is a little more than it, and rounds back down.
    constexpr double roundsToInfinity = 0x1.ffffffp127;
    const double number = ReadDouble(json);
    // The limit lies halfway between the largest float, 0x1.fffffep127, and 2^128, and a tie would
    // round up to infinity, hence `>=`. So 3.4028235e38 passes and becomes the largest float,
    // while 3.5e38 is refused. An infinity spelled as a word is a value in its own right and skips
    // the test.
    if (std::isfinite(number) && std::abs(number) >= roundsToInfinity) Fail("is out of range");
    return static_cast<float>(number);
}

void JsonReader::ReadInteger(const JsonValue& json, const TypeInfo& type, void* value) const {
    // The form of the number counts, not just its value: 2.0 is refused where 2 is taken.
    if (!json.is_number_integer()) Expected("a whole number", json);
    // Checked before the conversion to a signed number, which would turn 9223372036854775808 into
    // a negative one. Narrower limits are left to `setInteger`, whose false means the same
    // failure.
    const bool tooLarge =
        json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
    if (tooLarge || !type.setInteger(value, json.get<std::int64_t>())) Fail("is out of range");
}

void JsonReader::ReadBools(const JsonValue& json, std::vector<bool>& bools) const {
    if (!json.is_array()) Expected("a list", json);
    bools.clear();
    for (const JsonValue& item : json) bools.push_back(ReadBool(item));
}

void JsonReader::ReadList(const JsonValue& json, const TypeInfo& type, void* list) {
    if (!json.is_array()) Expected("a list", json);
    // Cleared before resizing, or elements already there could survive and keep fields that the
    // text lacks. Element addresses are taken only after the resize, which may move them.
    type.clear(list);
    if (!type.resize(list, json.size())) {
        // When the list refuses the length, the size that it still has is the one the message asks
        // for.
        Expected("a list of " + std::to_string(type.size(list)), json);
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
        ReadPart("[" + std::to_string(i) + "]", json[i], type.element(), type.at(list, i));
    }
}

// Unlike a list, the map is not cleared first: entries that the text does not name stay.
void JsonReader::ReadMap(const JsonValue& json, const TypeInfo& type, void* map) {
    if (!json.is_object()) Expected("an object", json);
    for (const auto& [key, member] : json.items()) {
        ReadPart("." + key, member, type.element(), type.entry(map, key));
    }
}

void JsonReader::ReadOptional(const JsonValue& json, const TypeInfo& type, void* optional) {
    type.resize(optional, json.is_null() ? 0 : 1);
    // Calls `Read` and not `ReadPart`, because an optional adds no step to the place.
    if (!json.is_null()) Read(json, type.element(), type.at(optional, 0));
}

void JsonReader::ReadShared(const JsonValue& json, const TypeInfo& type, void* pointer) {
    if (json.is_null()) return type.clear(pointer);
    const TypeInfo& element = type.element();
    // An object already held is read into where it is, so its other holders see the change, and
    // fields that the text lacks keep their values. A new one is made only for an empty pointer.
    if (!type.held(pointer)) {
        if (!element.makeShared) Fail("is a " + element.name + ", which cannot be made");
        type.hold(pointer, element.makeShared());
    }
    Read(json, element, type.held(pointer));
}

}  // namespace Engine
