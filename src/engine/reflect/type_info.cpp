/*
 * Searches a type and its bases at run time and makes readable type names. Each search goes depth
 * first through `bases` and passes the object through `upcast` at every step, so that a member is
 * paired with the very part of the object that it belongs to.
 */
#include "engine/reflect/type_info.h"

#include <algorithm>
#include <cstdlib>

#include <cxxabi.h>

namespace Engine {
namespace {

// A type's own members come before inherited ones, so a derived member hides a base's of the same
// name. `members` picks the list to search, which lets fields and properties share this code.
template <class Info>
TypeInfo::Found<Info> FindMember(const TypeInfo& type, std::vector<Info> TypeInfo::*members,
                                 std::string_view name, void* object) {
    const auto member = std::ranges::find(type.*members, name, &Info::name);
    if (member != (type.*members).end()) return {&*member, object};
    for (const TypeInfo::Base& base : type.bases) {
        if (auto found = FindMember(base.type(), members, name, base.upcast(object))) return found;
    }
    return {};
}

}  // namespace

std::string FullTypeName(std::type_index type) {
    // The demangler allocates its result with `malloc`, hence `std::free`. It gives null on
    // failure, and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : type.name();
}

std::string SimpleTypeName(std::type_index type) {
    std::string name = FullTypeName(type);
    std::size_t start = 0;
    int templateDepth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++templateDepth;
        if (name[i] == '>') --templateDepth;
        // Colons inside template arguments do not count: `Engine::Ref<Engine::Object>` becomes
        // `Ref<Engine::Object>`. Without any outer colon the whole name stays.
        if (name[i] == ':' && templateDepth == 0) start = i + 1;
    }
    return name.substr(start);
}

bool MethodInfo::HasMarker(std::type_index marker) const {
    return std::ranges::find(markers, marker) != markers.end();
}

TypeInfo::TypeInfo(const std::type_info& type)
    : id(type), name(SimpleTypeName(type)), fullName(FullTypeName(type)) {}

bool TypeInfo::Is(std::type_index other) const {
    return id == other ||
           std::ranges::any_of(bases, [&](const Base& base) { return base.type().Is(other); });
}

// A null object gives null even when the base exists, so use `Is` to ask about the types alone.
void* TypeInfo::Upcast(void* object, std::type_index base) const {
    if (id == base) return object;
    for (const Base& direct : bases) {
        if (void* part = direct.type().Upcast(direct.upcast(object), base)) return part;
    }
    return nullptr;
}

// A base that is reached along two paths is visited once for each.
void TypeInfo::ForEachPart(void* object,
                           const std::function<void(const TypeInfo&, void*)>& visit) const {
    visit(*this, object);
    for (const Base& base : bases) base.type().ForEachPart(base.upcast(object), visit);
}

TypeInfo::Found<FieldInfo> TypeInfo::FindField(std::string_view fieldName, void* object) const {
    return FindMember(*this, &TypeInfo::fields, fieldName, object);
}

TypeInfo::Found<PropertyInfo> TypeInfo::FindProperty(std::string_view propertyName,
                                                     void* object) const {
    return FindMember(*this, &TypeInfo::properties, propertyName, object);
}

// Nothing is hidden here: a method described in both a type and its base is listed twice, the
// derived one first. The results point into the types' own lists and last only while those stay
// unchanged.
std::vector<TypeInfo::Found<MethodInfo>> TypeInfo::AllMethods(void* object) const {
    std::vector<Found<MethodInfo>> all;
    ForEachPart(object, [&](const TypeInfo& type, void* part) {
        for (const MethodInfo& method : type.methods) all.push_back({&method, part});
    });
    return all;
}

}  // namespace Engine
