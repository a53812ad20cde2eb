#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace QuarnLib::DataStructures {

/// A hash map that only grows and iterates in order of insertion. References to its values stay
/// valid as it grows, and looking up a string key allocates nothing.
template <class TKey, class TValue>
class OrderedDictionary {
public:
    using KeyView = std::conditional_t<std::is_same_v<TKey, std::string>, std::string_view, TKey>;

    int Count() const { return static_cast<int>(entries.size()); }
    bool ContainsKey(const KeyView& key) const { return places.contains(key); }

    /// Null for a missing key.
    TValue* Find(const KeyView& key) {
        const auto place = places.find(key);
        return place == places.end() ? nullptr : &entries[place->second].second;
    }

    /// Throws `std::out_of_range` for a missing key.
    TValue& At(const KeyView& key) {
        TValue* value = Find(key);
        if (!value) throw std::out_of_range("the key is not in the dictionary");
        return *value;
    }

    /// Adds a missing key, with an empty value.
    TValue& operator[](const KeyView& key) {
        TValue* value = Find(key);
        return value ? *value : Add(key, TValue());
    }

    /// Throws `std::invalid_argument` for a key that is there already.
    TValue& Add(const KeyView& key, TValue value) {
        if (!places.emplace(key, entries.size()).second) {
            throw std::invalid_argument("the key is in the dictionary already");
        }
        return entries.emplace_back(key, std::move(value)).second;
    }

    // Pairs of key and value.
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    struct Hash : std::hash<KeyView> {
        using is_transparent = void;
    };

    std::deque<std::pair<TKey, TValue>> entries;
    std::unordered_map<TKey, std::size_t, Hash, std::equal_to<>> places;
};

}  // namespace QuarnLib::DataStructures
