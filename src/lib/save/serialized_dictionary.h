#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/reflect/describe.h"
#include "engine/storage/json.h"
#include "lib/containers/ordered_dictionary.h"

namespace Quarn::QuarnLib::DataStructures {

/// A dictionary that is stored as two parallel lists, `{"keys": [...], "values": [...]}`. A key
/// that is listed twice or has no value fails the read; surplus values are ignored.
template <class TKey, class TValue>
class SerializedDictionary : public ::QuarnLib::DataStructures::OrderedDictionary<TKey, TValue> {
private:
    void OnBeforeWrite() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            if (ListKey(key)) values.push_back(value);
        }
    }

    /// Text that is not UTF-8 is stored mended, which can make two keys alike. The mended one then
    /// gives way, because a key listed twice would cost the whole file.
    bool ListKey(TKey key) {
        if constexpr (std::is_same_v<TKey, std::string>) {
            if (std::string stored = Engine::Json::AsStored(key); stored != key) {
                if (this->ContainsKey(stored) || std::ranges::count(keys, stored) > 0) return false;
                key = std::move(stored);
            }
        }
        keys.push_back(std::move(key));
        return true;
    }

    void OnAfterRead() {
        if (values.size() < keys.size())
            throw Engine::JsonError("a dictionary has fewer values than keys");
        for (std::size_t i = 0; i < keys.size(); ++i) this->Add(keys[i], std::move(values[i]));
        keys.clear();
        values.clear();
    }

    // These mean something only while the serializer is at work.
    std::vector<TKey> keys;
    std::vector<TValue> values;

    ENGINE_DESCRIBE(SerializedDictionary, (), keys, values)
};

}  // namespace Quarn::QuarnLib::DataStructures
