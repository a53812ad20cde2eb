/*
 * Builds the run-time description of a C++ type by testing at compile time what the type can do
 * and storing a function over untyped pointers for each ability. `TypeOf` first lets `AddLifetime`
 * fill in making, copying and loading, then overload resolution picks the `AddLayout` that adds
 * the functions of one family of types and returns its kind. Bases and elements are stored as the
 * function `TypeOf<...>`, to be called later, so building one description does not build theirs.
 * The stored functions cast without checking, so they must be given the address of a value of the
 * described type.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/asset.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

/// The friend of every described type, through which its private hooks are reached.
struct ReflectionAccess {
    // A hook counts if a call to it compiles inside this struct, so a private one is found once
    // the type has made the struct a friend. A type without the hook compiles all the same and its
    // function is not set here.
    template <class T>
    static void AddHooks(TypeInfo& type) {
        if constexpr (requires(TypeBuilder<T> & builder) { T::DescribeMore(builder); }) {
            TypeBuilder<T> builder(type);
            T::DescribeMore(builder);
        }
        if constexpr (requires(T & record) { record.OnBeforeWrite(); }) {
            type.beforeWrite = [](void* record) { static_cast<T*>(record)->OnBeforeWrite(); };
        }
        if constexpr (requires(T & record) { record.OnAfterRead(); }) {
            type.afterRead = [](void* record) { static_cast<T*>(record)->OnAfterRead(); };
        }
    }
};

namespace Detail {

// `value` must come from a pointer to T itself. A pointer to a base or derived class loses its
// offset on the way through `void*`.
template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

// Each ability is tested by itself, so a type that can be copied but not default-constructed still
// gets `assign`, `box` and `unbox`, but no maker.
template <class T>
void AddLifetime(TypeInfo& type) {
    // At most one maker is set: `makeObject` for a type derived from `Object`, `makeShared` for
    // the rest.
    if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Object, T>) {
        type.makeObject = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    } else if constexpr (std::is_default_constructible_v<T>) {
        // The shared pointer still destroys a T after it becomes a pointer to void, because its
        // control block remembers how the value was made.
        type.makeShared = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    }
    if constexpr (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>) {
        type.assign = [](void* to, const void* from) { As<T>(to) = As<T>(from); };
        type.box = [](const void* value) { return std::any(As<T>(value)); };
        // Throws `std::bad_any_cast` unless the box holds exactly T; a boxed int is not accepted
        // for a float.
        type.unbox = [](void* to, const std::any& from) {
            As<T>(to) = std::any_cast<const T&>(from);
        };
    }
    if constexpr (requires(T & value, std::string_view text) { value = T::Parse(text); }) {
        type.parse = [](void* to, std::string_view text) { As<T>(to) = T::Parse(text); };
    }
    if constexpr (std::is_base_of_v<Asset, T>) {
        // The value goes back to T first, since that is what the void pointer was made from. The
        // conversion from T to `Asset` can then adjust the address.
        type.asAsset = [](const std::shared_ptr<void>& value) -> std::shared_ptr<Asset> {
            return std::static_pointer_cast<T>(value);
        };
    }
    // The assignment inside the test also demands that the result convert to a shared `Asset`; a
    // `FromFile` that returns something else is passed over.
    if constexpr (requires(std::shared_ptr<Asset> asset, std::string path) {
                      asset = T::FromFile(path);
                  }) {
        type.fromFile = [](const std::string& path) -> std::shared_ptr<Asset> {
            return T::FromFile(path);
        };
    }
}

// `Number` is the integer type that stores T: the underlying type of an enum, or T itself.
template <class T, class Number>
void AddInteger(TypeInfo& type) {
    type.getInteger = [](const void* value) { return static_cast<std::int64_t>(As<T>(value)); };
    type.setInteger = [](void* value, std::int64_t number) {
        // A number that does not fit changes when narrowed. For an unsigned byte 300 becomes 44,
        // the two differ, and the value is left as it was. The unary plus promotes character
        // types, which `std::cmp_equal` does not accept.
        const auto narrowed = static_cast<Number>(number);
        if (!std::cmp_equal(+narrowed, number)) return false;
        As<T>(value) = static_cast<T>(narrowed);
        return true;
    };
}

template <class T>
void AddEnumerators(TypeInfo& type) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
        // The described enumerators come as a list of types, which the lambda's template
        // parameters unpack into pairs of name and number.
        [&]<template <class...> class List, class... Value>(List<Value...>) {
            type.enumerators = {{Value::name, static_cast<std::int64_t>(Value::value)}...};
        }(boost::describe::describe_enumerators<T>{});
    }
}

template <class T>
void AddMembers(TypeInfo& type) {
    ForEachBase<T>([&]<class Base>(std::type_identity<Base>) {
        // The casts name both types so that the compiler can apply the base's offset. With several
        // bases, one may start at another address than the object.
        type.bases.push_back({TypeOf<Base>, [](void* derived) -> void* {
                                  return static_cast<Base*>(static_cast<T*>(derived));
                              }});
    });
    ForEachOwnMember<T>(
        [&]<class Member>(Member) { TypeBuilder<T>(type).Member(Member::name, Member::pointer); });
    // Comes last, so `DescribeMore` runs when the bases and the described members are already in
    // place.
    ReflectionAccess::AddHooks<T>(type);
}

// Serves vectors and arrays alike. `at` does not check the index, which must be below `size`.
template <class List>
void AddIndexing(TypeInfo& type) {
    type.element = TypeOf<typename List::value_type>;
    type.size = [](const void* list) { return As<List>(list).size(); };
    type.at = [](void* list, std::size_t index) -> void* { return &As<List>(list)[index]; };
}

// One overload of `AddLayout` for each family of types; the pointer only selects it.

template <class T>
TypeKind AddLayout(TypeInfo& type, T*) {
    // Only types without a closer overload get here. `bool` is integral too, but its plain
    // overload wins over this template.
    if constexpr (std::is_enum_v<T>) {
        AddInteger<T, std::underlying_type_t<T>>(type);
        AddEnumerators<T>(type);
        return TypeKind::Enum;
    } else if constexpr (std::is_integral_v<T>) {
        AddInteger<T, T>(type);
        return TypeKind::Integer;
    } else if constexpr (Vector<T>) {
        // The number of components, not the magnitude.
        type.floatCount = T::length();
        return TypeKind::Vector;
    } else if constexpr (Described<T>) {
        AddMembers<T>(type);
        return TypeKind::Record;
    } else {
        // Such a type can still be made, copied or parsed if `AddLifetime` found a way.
        return TypeKind::Opaque;
    }
}

inline TypeKind AddLayout(TypeInfo&, bool*) {
    return TypeKind::Bool;
}
inline TypeKind AddLayout(TypeInfo&, float*) {
    return TypeKind::Float;
}
inline TypeKind AddLayout(TypeInfo&, double*) {
    return TypeKind::Double;
}
inline TypeKind AddLayout(TypeInfo&, std::string*) {
    return TypeKind::String;
}
inline TypeKind AddLayout(TypeInfo&, Quaternion*) {
    return TypeKind::Quaternion;
}
// Packed bits have no addresses of their own, so `at` could not point to one. As a plain function
// this wins over the vector template.
inline TypeKind AddLayout(TypeInfo&, std::vector<bool>*) {
    return TypeKind::Opaque;
}

template <class T>
TypeKind AddLayout(TypeInfo& type, std::vector<T>*) {
    AddIndexing<std::vector<T>>(type);
    type.clear = [](void* list) { As<std::vector<T>>(list).clear(); };
    type.resize = [](void* list, std::size_t size) {
        As<std::vector<T>>(list).resize(size);
        return true;
    };
    return TypeKind::List;
}

template <class T, std::size_t length>
TypeKind AddLayout(TypeInfo& type, std::array<T, length>*) {
    AddIndexing<std::array<T, length>>(type);
    // An array cannot lose elements, so clearing sets each of them to a default value.
    type.clear = [](void* list) { As<std::array<T, length>>(list).fill(T()); };
    // Changes nothing and only tells whether the size is the one the array has: with a length of
    // 3, sizes 2 and 4 are refused.
    type.resize = [](void*, std::size_t size) { return size == length; };
    return TypeKind::List;
}

// Treated as a list of at most one element, with the same functions as a list.
template <class T>
TypeKind AddLayout(TypeInfo& type, std::optional<T>*) {
    using Optional = std::optional<T>;
    type.element = TypeOf<T>;
    type.clear = [](void* optional) { As<Optional>(optional).reset(); };
    type.size = [](const void* optional) -> std::size_t { return As<Optional>(optional) ? 1 : 0; };
    // Throws `std::bad_optional_access` when empty; the index is ignored.
    type.at = [](void* optional, std::size_t) -> void* { return &As<Optional>(optional).value(); };
    // Size 1 keeps a value that is already there. A size of 2 or more changes nothing and returns
    // false.
    type.resize = [](void* optional, std::size_t size) {
        if (size == 0) As<Optional>(optional).reset();
        if (size == 1 && !As<Optional>(optional)) As<Optional>(optional) = T();
        return size <= 1;
    };
    return TypeKind::Optional;
}

template <class T, class Compare>
TypeKind AddLayout(TypeInfo& type, std::map<std::string, T, Compare>*) {
    using Map = std::map<std::string, T, Compare>;
    type.element = TypeOf<T>;
    type.clear = [](void* map) { As<Map>(map).clear(); };
    // Inserts a default value when the key is missing, so this is no mere lookup. The address
    // stays valid while other keys are added.
    type.entry = [](void* map, const std::string& key) -> void* { return &As<Map>(map)[key]; };
    type.keys = [](const void* map) {
        std::vector<std::string> keys;
        keys.reserve(As<Map>(map).size());
        for (const auto& entry : As<Map>(map)) keys.push_back(entry.first);
        return keys;
    };
    return TypeKind::Map;
}

// `Held` may be const. T drops the const, so the description and the pointers handed out are those
// of the plain type.
template <class Held>
TypeKind AddLayout(TypeInfo& type, std::shared_ptr<Held>*) {
    using Pointer = std::shared_ptr<Held>;
    using T = std::remove_const_t<Held>;
    type.element = TypeOf<T>;
    type.clear = [](void* pointer) { As<Pointer>(pointer).reset(); };
    type.held = [](const void* pointer) -> void* {
        return const_cast<T*>(As<Pointer>(pointer).get());
    };
    // For a polymorphic T this is the type of the object itself, which may be derived from T. The
    // pointer must not be null.
    type.heldType = [](const void* pointer) {
        const T& value = *As<Pointer>(pointer);
        return std::type_index(typeid(value));
    };
    // A derived object may start before its T part. For polymorphic types the replacement below
    // gives the start of the whole object, which fits the type that `heldType` names.
    type.wholeHeld = type.held;
    if constexpr (std::is_polymorphic_v<T>) {
        type.wholeHeld = [](const void* pointer) {
            return dynamic_cast<void*>(const_cast<T*>(As<Pointer>(pointer).get()));
        };
    }
    // Unchecked: `value` must hold the address of a `Held`, not of some class derived from it.
    type.hold = [](void* pointer, const std::shared_ptr<void>& value) {
        As<Pointer>(pointer) = std::static_pointer_cast<Held>(value);
    };
    if constexpr (std::is_base_of_v<Asset, T>) {
        // Checked, unlike `hold`. A null asset or one of another type returns false and leaves the
        // pointer empty, dropping what it held.
        type.holdAsset = [](void* pointer, const std::shared_ptr<Asset>& asset) {
            return (As<Pointer>(pointer) = std::dynamic_pointer_cast<Held>(asset)) != nullptr;
        };
    }
    return type.holdAsset ? TypeKind::Asset : TypeKind::Shared;
}

template <class T>
TypeKind AddLayout(TypeInfo& type, Ref<T>*) {
    type.targetName = SimpleTypeName(typeid(T));
    type.getTarget = [](const void* reference) { return Object::Find(As<Ref<T>>(reference).Id()); };
    type.setTarget = [](void* reference, Object* object) {
        // The cast gives null both for no object and for one of the wrong type. No object clears
        // the reference; the wrong type is refused and the reference keeps its target.
        T* target = dynamic_cast<T*>(object);
        if (object && !target) return false;
        As<Ref<T>>(reference) = target;
        return true;
    };
    return TypeKind::Reference;
}

}  // namespace Detail

/// The run-time description of any type. The targets of its described references and shared
/// pointers must be complete types where this is called.
template <class T>
const TypeInfo& TypeOf() {
    // Built on the first call and kept until the program ends, so its address can be stored.
    // Asking for the same type again while it is being built would be undefined, which storing
    // bases and elements as functions avoids.
    static const TypeInfo info = [] {
        TypeInfo type(typeid(T));
        Detail::AddLifetime<T>(type);
        type.kind = Detail::AddLayout(type, static_cast<T*>(nullptr));
        return type;
    }();
    return info;
}

}  // namespace Engine
