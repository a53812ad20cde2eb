#pragma once

#include <type_traits>

#include <boost/describe.hpp>

/// Describes a type, inside its declaration and after the members that it names:
///
///     ENGINE_DESCRIBE(Spinner, (Behaviour), speed, target, Reverse)
///
/// The members are fields and methods of any access, static or not. The described fields are the
/// ones that content can set, that a clone copies and that injection fills. A derived type that
/// adds nothing needs no description of its own. For properties and markers see `TypeBuilder`.
#define ENGINE_DESCRIBE(Type, Bases, ...)                          \
    friend struct ::Engine::ReflectionAccess;                      \
    [[maybe_unused]] friend Type* NearestDescribed(Type* object) { \
        return object;                                             \
    }                                                              \
    BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())

/// Names an enumeration's values for content. It follows the enumeration, in its namespace.
#define ENGINE_DESCRIBE_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

/// The same for an enumeration that is declared inside a class.
#define ENGINE_DESCRIBE_NESTED_ENUM(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

namespace Engine {

struct ReflectionAccess;
struct TypeInfo;
template <class T>
class TypeBuilder;

/// A type that is described, or derives from one that is.
template <class T>
concept Described = requires(T* object) {
    NearestDescribed(object);
};

/// Calls `visit(std::type_identity<Base>{})` for each direct described base of `T`.
template <class T, class Visitor>
void ForEachBase([[maybe_unused]] Visitor&& visit) {
    using namespace boost::describe;
    if constexpr (has_describe_bases<T>::value) {
        [&]<template <class...> class List, class... Base>(List<Base...>) {
            (visit(std::type_identity<typename Base::type>{}), ...);
        }(describe_bases<T, mod_any_access>{});
    } else if constexpr (Described<T>) {
        using Nearest = std::remove_pointer_t<decltype(NearestDescribed(std::declval<T*>()))>;
        visit(std::type_identity<Nearest>{});
    }
}

/// Calls `visit(member)` for each member in `T`'s own description, in its order. `member.name` and
/// `member.pointer` are compile-time constants.
template <class T, class Visitor>
void ForEachOwnMember([[maybe_unused]] Visitor&& visit) {
    using namespace boost::describe;
    if constexpr (has_describe_members<T>::value) {
        [&]<template <class...> class List, class... Member>(List<Member...>) {
            (visit(Member{}), ...);
        }(describe_members<T, mod_any_access | mod_any_member>{});
    }
}

/// Calls `visit(name, field)` for each described instance field: the type's own, then its bases'.
template <class T, class Visitor>
void ForEachField(T& object, Visitor&& visit) {
    ForEachOwnMember<T>([&]<class Member>(Member) {
        if constexpr (std::is_member_object_pointer_v<decltype(Member::pointer)>) {
            visit(Member::name, object.*Member::pointer);
        }
    });
    ForEachBase<T>([&]<class Base>(std::type_identity<Base>) {
        ForEachField(static_cast<Base&>(object), visit);
    });
}

}  // namespace Engine
