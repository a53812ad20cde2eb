#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/reflect/type_of.h"

namespace Engine {

/// A text that is not JSON, or not the JSON of the record asked for. The message says where.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The JSON of plain records: an object of the described fields in their order, a base's first.
///
/// A record's `OnBeforeWrite()` runs before its fields are written and its `OnAfterRead()` after
/// they have been read, at any depth. Whatever is written can be read back: a float that is not
/// finite is "NaN", "Infinity" or "-Infinity", and bytes that are not UTF-8 become U+FFFD.
namespace Json {

enum class Style { Compact, Indented };

std::string Write(const TypeInfo& type, void* record, Style style);
void ReadInto(std::string_view text, const TypeInfo& type, void* record);

/// The text that a string reads back as: itself, unless it is not UTF-8.
std::string AsStored(const std::string& text);

/// The record is not const because its hooks may change it.
template <Described T>
std::string Write(T& record, Style style = Style::Compact) {
    return Write(TypeOf<T>(), &record, style);
}

/// Fields that the text lacks keep their values, and members that the record lacks are skipped.
/// Throws `JsonError`, or whatever a hook throws, and may leave the record half read.
template <Described T>
void ReadInto(std::string_view text, T& record) {
    ReadInto(text, TypeOf<T>(), &record);
}

template <Described T>
T Read(std::string_view text) {
    T record{};
    ReadInto(text, record);
    return record;
}

}  // namespace Json
}  // namespace Engine
