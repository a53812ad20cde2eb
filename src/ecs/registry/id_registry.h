#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ecs/registry/type_id_hash_table.h"
#include "ecs/registry/type_manager.h"

namespace Quarn::Ecs {

/// Numbers the types of one kind by their place in the program's list, on first use. This is what
/// `ComponentIdManager` and `TagIdManager` have in common; use those.
class IdRegistry {
public:
    static IdRegistry& Components();
    static IdRegistry& Tags();

    /// Takes the ids from the earlier types and returns to not being built.
    void SetTypes(const std::vector<ListedType>& newTypes);
    const std::vector<ListedType>& Types() const { return types; }

    void Init();
    int Count();
    const ListedType& At(int id);
    int IdOf(std::type_index type);
    std::vector<int> IdsOf(std::span<const std::type_index> wanted);
    std::string NameOf(int id);
    std::string NamesOf(std::span<const int> ids);

private:
    explicit IdRegistry(const char* countLabel) : countLabel(countLabel) {}

    const char* countLabel;
    std::vector<ListedType> types;
    std::optional<TypeIdHashTable> typeToId;  ///< empty until built
};

}  // namespace Quarn::Ecs
