/*
 * Indexes type descriptions by name and by id, holding only pointers, so the descriptions must
 * outlive the registry.
 */
#include "engine/reflect/type_registry.h"

namespace Engine {

void TypeRegistry::Add(const TypeInfo& type, const std::string& name) {
    // A taken name keeps its holder: adding the same type again is harmless, and another type
    // throws before `byId` changes.
    const TypeInfo* holder = byName.try_emplace(name, &type).first->second;
    if (holder->id != type.id) {
        throw std::invalid_argument(type.fullName + " and " + holder->fullName +
                                    " are both registered as \"" + name + '"');
    }
    // Under a second name the type keeps this one entry.
    byId.try_emplace(type.id, &type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

}  // namespace Engine
