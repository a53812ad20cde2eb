#pragma once

#include <any>
#include <span>
#include <string_view>
#include <typeindex>

#include "engine/reflect/type_info.h"

/// Reaches the described members of a type by name: of any access, static or not, own or inherited.
///
/// `instance` points at an object of exactly that type (for a behaviour: its `Type()` and
/// `dynamic_cast<void*>` of it), and may be null for a static member. A boxed value of the wrong
/// type throws `std::bad_any_cast`; any other misuse throws `std::invalid_argument`.
namespace QuarnLib::Utils::ReflectionUtils {

using Arguments = std::span<const std::any>;

// Both refuse a name that overloads share.
bool QrnHasMethod(const Engine::TypeInfo& type, std::string_view functionName);
std::any QrnCall(const Engine::TypeInfo& type, void* instance, std::string_view functionName,
                 Arguments parameters = {});

// A field wins over a property of the same name. For a name that is neither, `QrnGet` gives an
// empty value and `QrnSet` false.
bool QrnHas(const Engine::TypeInfo& type, std::string_view fieldOrPropertyName);
std::any QrnGet(const Engine::TypeInfo& type, void* instance, std::string_view fieldOrPropertyName);
bool QrnSet(const Engine::TypeInfo& type, void* instance, std::string_view fieldOrPropertyName,
            const std::any& value);

void CallMarked(std::type_index marker, const Engine::TypeInfo& type, void* instance,
                Arguments objects);

/// Calls every method marked with `T`. One that fails is logged as "Type-Method" and the rest run.
template <class T>
void QrnCallWithAttribute(const Engine::TypeInfo& type, void* instance, Arguments objects = {}) {
    CallMarked(typeid(T), type, instance, objects);
}

}  // namespace QuarnLib::Utils::ReflectionUtils
