/*
 * Records a type's fields, properties and methods in its `TypeInfo` behind signatures that no
 * longer mention their types. `Erase` wraps each function so that it takes an untyped owner and
 * boxed arguments, and `CallBoxed` unpacks these and makes the call. Fields skip the boxing and
 * only give an address. Entries are appended as the calls come, so a method must be added before
 * it can be marked.
 */
#pragma once

#include <stdexcept>
#include <utility>

#include "engine/reflect/describe.h"
#include "engine/reflect/type_info.h"

namespace Engine {

// Fields store this function's address without calling it, so a type can be described while it
// contains itself.
template <class T>
const TypeInfo& TypeOf();

/// Adds what a list of members cannot say. A described type receives one if it has this function:
///
///     static void DescribeMore(TypeBuilder<Lamp>& type) {
///         type.Property("Lit", &Lamp::IsLit, &Lamp::SetLit).Mark<OnResetAttribute>("Default");
///     }
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : type(type) {}

    /// A property over a getter and, unless it is read-only, a setter. Both may be static.
    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter = nullptr) {
        // The getter gets an empty argument list, so one with parameters throws when the property
        // is read. The name is a view, and its text must outlive the `TypeInfo`.
        PropertyInfo property{name,
                              [call = Erase(getter)](void* owner) { return call(owner, {}); }};
        if constexpr (!std::is_null_pointer_v<Setter>) {
            // The single value is passed as a span of length one, without a copy. Whatever the
            // setter returns is dropped.
            property.set = [call = Erase(setter)](void* owner, const std::any& value) {
                call(owner, {&value, 1});
            };
        }
        type.properties.push_back(std::move(property));
        return *this;
    }

    /// Puts a marker attribute on a described method.
    template <class Marker>
    TypeBuilder& Mark(std::string_view methodName) {
        // Overloads share a name, so all of them get the marker. A name that is not listed changes
        // nothing.
        for (MethodInfo& method : type.methods) {
            if (method.name == methodName) method.markers.emplace_back(typeid(Marker));
        }
        return *this;
    }

    /// A field or method under a name; `ENGINE_DESCRIBE` adds its members through this.
    template <class Pointer>
    TypeBuilder& Member(std::string_view name, Pointer pointer) {
        // Static methods arrive as plain function pointers, and everything else is a field. A
        // static field that itself holds a function pointer arrives as a pointer to that pointer,
        // and so still counts as a field.
        if constexpr (std::is_member_function_pointer_v<Pointer> ||
                      std::is_function_v<std::remove_pointer_t<Pointer>>) {
            type.methods.push_back({name, Erase(pointer)});
        } else {
            AddField(name, pointer);
        }
        return *this;
    }

private:
    template <class Value, class Owner>
    void AddField(std::string_view name, Value Owner::*field) {
        // The owner must have been a `T*` before it became untyped. It is cast back to exactly
        // that, and only then does `->*` find a field that belongs to a base.
        type.fields.push_back({name, TypeOf<Value>, false, [field](void* owner) -> void* {
                                   return &(static_cast<T*>(owner)->*field);
                               }});
    }

    template <class Value>
    void AddField(std::string_view name, Value* field) {
        // A static field has one address, so the owner is ignored and may be null.
        type.fields.push_back(
            {name, TypeOf<Value>, true, [field](void*) -> void* { return field; }});
    }

    template <class Result, class... Parameter>
    static auto Erase(Result (*function)(Parameter...)) {
        return [function](void*, std::span<const std::any> arguments) {
            return CallBoxed<Parameter...>(function, arguments);
        };
    }

    template <class Result, class Owner, class... Parameter>
    static auto Erase(Result (Owner::*method)(Parameter...)) {
        return EraseMethod<Parameter...>(method);
    }

    // Constness is part of a method pointer's type, so const methods need an overload of their
    // own.
    template <class Result, class Owner, class... Parameter>
    static auto Erase(Result (Owner::*method)(Parameter...) const) {
        return EraseMethod<Parameter...>(method);
    }

    template <class... Parameter, class Method>
    static auto EraseMethod(Method method) {
        return [method](void* owner, std::span<const std::any> arguments) {
            if (!owner) throw std::invalid_argument("the method needs an instance");
            // Binding the object leaves a function of the parameters alone, which `CallBoxed`
            // treats like a static one.
            return CallBoxed<Parameter...>(std::bind_front(method, static_cast<T*>(owner)),
                                           arguments);
        };
    }

    template <class... Parameter, class Function>
    static std::any CallBoxed(Function function, std::span<const std::any> arguments) {
        // A span does not check its indices, so the count has to be checked before any argument is
        // read.
        if (arguments.size() != sizeof...(Parameter)) {
            throw std::invalid_argument("wrong number of arguments");
        }
        const auto call = [&]<std::size_t... index>(std::index_sequence<index...>) {
            // The boxed type must match exactly: an int for a float parameter throws. A `const
            // std::string&` parameter is unpacked as a `std::string`.
            return function(std::any_cast<std::decay_t<Parameter>>(arguments[index])...);
        };
        constexpr std::index_sequence_for<Parameter...> indices;
        // A void result cannot be boxed, so it becomes an empty `std::any`. The condition only
        // looks at the type and calls nothing.
        if constexpr (std::is_void_v<decltype(call(indices))>) {
            call(indices);
            return {};
        } else {
            return call(indices);
        }
    }

    TypeInfo& type;
};

}  // namespace Engine
