/*
 * Turns reflected records into JSON text and back. `Write` builds a whole tree of `JsonValue`
 * before printing it: `JsonOf` picks a form by the type's kind and is called again by the helpers
 * for records, lists and maps. Reading goes the other way through a `JsonReader`, which gets the
 * type's name to begin its messages with.
 */
#include "engine/storage/json.h"

#include <charconv>

#include "engine/storage/json_reader.h"

namespace Engine::Json {
namespace {

using Detail::As;

JsonValue JsonOf(const TypeInfo& type, void* value);

/// Spelled with the fewest digits that give the float back: 0.1, not 0.10000000149011612.
JsonValue JsonOfFloat(float number) {
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    double shortest = 0;
    std::from_chars(digits.data(), end, shortest);
    // For 0.1f the digits parse to the double 0.1, which narrows back to the same float and is
    // printed short. Infinity passes this comparison and NaN, equal to nothing, fails it, but
    // either way `JsonOfReal` gets a value that it spells as a word.
    return JsonOfReal(static_cast<float>(shortest) == number ? shortest : number);
}

JsonValue JsonOfFloats(std::span<const float> floats) {
    JsonValue array = JsonValue::array();
    for (const float number : floats) array.push_back(JsonOfFloat(number));
    return array;
}

// Fields are read from the address that `upcast` gives for each base, as a base need not start
// where the record does. A field named like one of a base's overwrites that member's value, which
// keeps its earlier position.
void AddFields(JsonValue& object, const TypeInfo& type, void* record) {
    for (const TypeInfo::Base& base : type.bases)
        AddFields(object, base.type(), base.upcast(record));
    for (const FieldInfo& field : type.fields) {
        if (field.isStatic) continue;
        object[std::string(field.name)] = JsonOf(field.type(), field.address(record));
    }
}

JsonValue JsonOfRecord(const TypeInfo& type, void* record) {
    // The hook comes before any field is looked at, so that what it changes is what gets written.
    if (type.beforeWrite) type.beforeWrite(record);
    JsonValue object = JsonValue::object();
    AddFields(object, type, record);
    return object;
}

JsonValue JsonOfList(const TypeInfo& type, void* list) {
    JsonValue array = JsonValue::array();
    for (std::size_t i = 0; i < type.size(list); ++i) {
        array.push_back(JsonOf(type.element(), type.at(list, i)));
    }
    return array;
}

JsonValue JsonOfMap(const TypeInfo& type, void* map) {
    JsonValue object = JsonValue::object();
    for (const std::string& key : type.keys(map)) {
        object[key] = JsonOf(type.element(), type.entry(map, key));
    }
    return object;
}

JsonValue JsonOf(const TypeInfo& type, void* value) {
    switch (type.kind) {
        case TypeKind::Bool: return As<bool>(value);
        case TypeKind::Integer:
        case TypeKind::Enum: return type.getInteger(value);
        case TypeKind::Float: return JsonOfFloat(As<float>(value));
        case TypeKind::Double: return JsonOfReal(As<double>(value));
        case TypeKind::String: return As<std::string>(value);
        case TypeKind::Vector:
            return JsonOfFloats(std::span(static_cast<float*>(value), type.floatCount));
        case TypeKind::Quaternion: {
            const Quaternion& turn = As<Quaternion>(value);
            return JsonOfFloats(std::array{turn.x, turn.y, turn.z, turn.w});
        }
        case TypeKind::Record: return JsonOfRecord(type, value);
        case TypeKind::List: return JsonOfList(type, value);
        case TypeKind::Map: return JsonOfMap(type, value);
        case TypeKind::Optional:
            return type.size(value) == 0 ? JsonValue() : JsonOf(type.element(), type.at(value, 0));
        case TypeKind::Shared:
            // What is held is written out in full at each pointer, so an object shared by two
            // pointers appears twice.
            return type.held(value) ? JsonOf(type.element(), type.held(value)) : JsonValue();
        case TypeKind::Opaque:
        case TypeKind::Asset:
        case TypeKind::Reference: break;
    }
    // This list packs its bits, so its elements have no address for `JsonOf` to take, and the list
    // is converted whole.
    if (type.id == typeid(std::vector<bool>)) return As<std::vector<bool>>(value);
    throw JsonError("a plain record cannot hold a " + type.name);
}

}  // namespace

std::string Write(const TypeInfo& type, void* record, Style style) {
    return PrintJson(JsonOf(type, record), style);
}

std::string AsStored(const std::string& text) {
    return ParseJson(PrintJson(text, Style::Compact)).get<std::string>();
}

void ReadInto(std::string_view text, const TypeInfo& type, void* record) {
    // The text is parsed to its end before the record is touched: bad syntax leaves the record as
    // it was, while a misfitting value may be found after other fields have been set.
    JsonReader(type.name).Read(ParseJson(text), type, record);
}

}  // namespace Engine::Json
