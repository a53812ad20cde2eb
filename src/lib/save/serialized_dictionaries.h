/*
 * The types that a save record is built from, with no code of their own. Lists go in as
 * `SerializedList` and dictionaries nest as values of others, so each level is stored as a record:
 * "a" holding "b" = 1 becomes `{"keys": ["a"], "values": [{"keys": ["b"], "values": [1]}]}`.
 */
#pragma once

#include <cstdint>
#include <string>

#include "lib/save/serialized_dictionary.h"
#include "lib/save/serialized_list.h"

// The stored dictionaries, each named for its key and its value.
namespace Quarn::QuarnLib::DataStructures {

// Being an alias and not a class of its own, it lets the value type be deduced: `SaveFile::Get`
// takes a `StringKeyed<T>&` and finds T = int when given a `StringIntSerializedDic`.
template <class TValue>
using StringKeyed = SerializedDictionary<std::string, TValue>;

using StringStringSerializedDic = StringKeyed<std::string>;
using StringIntSerializedDic = StringKeyed<int>;
using StringFloatSerializedDic = StringKeyed<float>;
using StringBoolSerializedDic = StringKeyed<bool>;
using StringLongSerializedDic = StringKeyed<std::int64_t>;

using StringStringListSerializedDic = StringKeyed<SerializedList<std::string>>;
using StringIntListSerializedDic = StringKeyed<SerializedList<int>>;
using StringFloatListSerializedDic = StringKeyed<SerializedList<float>>;
using StringLongListSerializedDic = StringKeyed<SerializedList<std::int64_t>>;
using StringBoolListSerializedDic = StringKeyed<SerializedList<bool>>;

using StringToStringStringSerializedDic = StringKeyed<StringStringSerializedDic>;
using StringToStringIntSerializedDic = StringKeyed<StringIntSerializedDic>;
using StringToStringFloatSerializedDic = StringKeyed<StringFloatSerializedDic>;
using StringToStringBoolSerializedDic = StringKeyed<StringBoolSerializedDic>;

using IntFloatSerializedDic = SerializedDictionary<int, float>;
using IntBoolSerializedDic = SerializedDictionary<int, bool>;
using StringToIntFloatSerializedDic = StringKeyed<IntFloatSerializedDic>;
using StringToIntBoolSerializedDic = StringKeyed<IntBoolSerializedDic>;

}  // namespace Quarn::QuarnLib::DataStructures
