#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/reflect/type_of.h"

namespace Engine {

/// The types that content may name: behaviours, assets, and the kinds of a polymorphic value.
/// The run has one, `RunLocal<TypeRegistry>()`; each folder fills it in a function of its own.
class TypeRegistry {
public:
    /// Adds types under their names without namespaces.
    template <class... T>
    void Add() {
        (Add(TypeOf<T>(), TypeOf<T>().name), ...);
    }

    /// Adds an alias of a template under the alias's name.
    template <class T>
    void AddAs(const std::string& name) {
        Add(TypeOf<T>(), name);
    }

    /// Throws `std::invalid_argument` when the name belongs to another type.
    void Add(const TypeInfo& type, const std::string& name);

    /// Null for a type that was not added.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index id) const;

private:
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

}  // namespace Engine
