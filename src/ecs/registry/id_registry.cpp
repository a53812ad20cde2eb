/*
 * Holds the listed types and, from first use, a table from type to id. `SetTypes` returns a
 * registry to the unbuilt state, and `Init` numbers the types by position and writes each id back
 * through the pointers in its entry. The lookups call `Init` first, so callers need no set order
 * after the listing.
 */
#include "ecs/registry/id_registry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/reflect/type_info.h"

namespace Quarn::Ecs {

IdRegistry& IdRegistry::Components() {
    static IdRegistry registry("Number of Components:");
    return registry;
}

IdRegistry& IdRegistry::Tags() {
    static IdRegistry registry("Number of Tags:");
    return registry;
}

// Looks for duplicates before it changes anything, so a rejected list leaves the earlier numbering
// intact.
void IdRegistry::SetTypes(const std::vector<ListedType>& newTypes) {
    for (const ListedType& listed : newTypes) {
        if (std::ranges::count(newTypes, listed) > 1) {
            throw std::invalid_argument(Engine::FullTypeName(listed.type) + " is listed twice");
        }
    }
    // A type that the new list drops must lose its flag, or `ComponentIdOf` and `TagIdOf` would go
    // on returning its old id instead of throwing.
    for (const ListedType& listed : types) {
        *listed.id = 0;
        *listed.assigned = false;
    }
    types = newTypes;
    typeToId.reset();
}

void IdRegistry::Init() {
    if (typeToId) return;
    constexpr int bucketsPerType = 4;
    const int count = static_cast<int>(types.size());
    Engine::Log::Info(countLabel + std::to_string(count));
    // 50 types get 200 buckets. No types give a table without buckets, which still counts as
    // built.
    TypeIdHashTable& table = typeToId.emplace(bucketsPerType * count);
    for (int id = 0; id < count; ++id) {
        table.Add(types[id].type, id);
        *types[id].id = id;
        *types[id].assigned = true;
    }
}

int IdRegistry::Count() {
    Init();
    return static_cast<int>(types.size());
}

const ListedType& IdRegistry::At(int id) {
    Init();
    // A negative id becomes a huge index and so throws as well.
    return types.at(id);
}

int IdRegistry::IdOf(std::type_index type) {
    Init();
    return typeToId->GetId(type);  // NOLINT(bugprone-unchecked-optional-access): built just above
}

std::vector<int> IdRegistry::IdsOf(std::span<const std::type_index> wanted) {
    std::vector<int> ids;
    ids.reserve(wanted.size());
    for (const std::type_index type : wanted) ids.push_back(IdOf(type));
    return ids;
}

std::string IdRegistry::NameOf(int id) {
    return Engine::SimpleTypeName(At(id).type);
}

std::string IdRegistry::NamesOf(std::span<const int> ids) {
    std::string names;
    for (const int id : ids) names += NameOf(id) + ",";
    return names;
}

}  // namespace Quarn::Ecs
