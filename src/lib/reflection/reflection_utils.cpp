#include "lib/reflection/reflection_utils.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace QuarnLib::Utils::ReflectionUtils {
namespace {

using Engine::FieldInfo, Engine::MethodInfo, Engine::TypeInfo;

[[noreturn]] void Refuse(const TypeInfo& type, std::string_view member, const char* problem) {
    throw std::invalid_argument(type.name + "." + std::string(member) + " " + problem);
}

/// As in the language, a derived type's method hides its bases' methods of that name.
TypeInfo::Found<MethodInfo> FindMethod(const TypeInfo& type, void* instance,
                                       std::string_view name) {
    TypeInfo::Found<MethodInfo> found;
    type.ForEachPart(instance, [&](const TypeInfo& part, void* owner) {
        if (found) return;
        for (const MethodInfo& method : part.methods) {
            if (method.name != name) continue;
            if (found) Refuse(type, name, "is ambiguous");
            found = {&method, owner};
        }
    });
    return found;
}

void* AddressOf(const TypeInfo& type, const TypeInfo::Found<FieldInfo>& field) {
    if (!field.info->isStatic && !field.owner) Refuse(type, field.info->name, "needs an instance");
    if (!field.info->type().box) Refuse(type, field.info->name, "cannot be copied");
    return field.info->address(field.owner);
}

}  // namespace

bool QrnHasMethod(const TypeInfo& type, std::string_view functionName) {
    return static_cast<bool>(FindMethod(type, nullptr, functionName));
}

std::any QrnCall(const TypeInfo& type, void* instance, std::string_view functionName,
                 Arguments parameters) {
    const auto method = FindMethod(type, instance, functionName);
    if (!method) Refuse(type, functionName, "is not a method");
    return method.info->call(method.owner, parameters);
}

bool QrnHas(const TypeInfo& type, std::string_view fieldOrPropertyName) {
    return type.FindField(fieldOrPropertyName) || type.FindProperty(fieldOrPropertyName);
}

std::any QrnGet(const TypeInfo& type, void* instance, std::string_view fieldOrPropertyName) {
    if (const auto field = type.FindField(fieldOrPropertyName, instance)) {
        const void* address = AddressOf(type, field);
        return field.info->type().box(address);
    }
    const auto property = type.FindProperty(fieldOrPropertyName, instance);
    return property ? property.info->get(property.owner) : std::any();
}

bool QrnSet(const TypeInfo& type, void* instance, std::string_view fieldOrPropertyName,
            const std::any& value) {
    if (const auto field = type.FindField(fieldOrPropertyName, instance)) {
        void* address = AddressOf(type, field);
        field.info->type().unbox(address, value);
        return true;
    }
    const auto property = type.FindProperty(fieldOrPropertyName, instance);
    if (!property) return false;
    if (!property.info->set) Refuse(type, fieldOrPropertyName, "is read-only");
    property.info->set(property.owner, value);
    return true;
}

void CallMarked(std::type_index marker, const TypeInfo& type, void* instance, Arguments objects) {
    for (const auto& method : type.AllMethods(instance)) {
        if (!method.info->HasMarker(marker)) continue;
        try {
            method.info->call(method.owner, objects);
        } catch (...) {
            Engine::Log::Error(type.name + "-" + std::string(method.info->name));
        }
    }
}

}  // namespace QuarnLib::Utils::ReflectionUtils
