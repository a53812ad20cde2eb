/*
 * Answers questions about a query from the current entity lists of its archetypes, caching
 * nothing.
 */
#include "ecs/query/query.h"

#include "ecs/registry/id_managers.h"
#include "ecs/storage/archetype.h"

namespace Quarn::Ecs {

int Query::NumberOfEntities() const {
    int count = 0;
    for (const Archetype* archetype : archetypes) count += archetype->entities.Count();
    return count;
}

// Stops at the first archetype that has an entity. A query without archetypes counts as empty.
bool Query::IsEmpty() const {
    return std::ranges::all_of(
        archetypes, [](const Archetype* archetype) { return archetype->entities.Count() == 0; });
}

std::string Query::ToString() const {
    using ComponentIdManager::GetComponentNames;
    using TagIdManager::GetTagNames;
    // The second `Exclude` lists tags. Including only A and B gives "Comp(A,B,) - Exclude() -
    // Tag() - Exclude()".
    return "Comp(" + GetComponentNames(componentMask.includeComponentSet.Ids()) + ") - Exclude(" +
           GetComponentNames(componentMask.excludeComponentSet.Ids()) + ") - Tag(" +
           GetTagNames(componentMask.includeTagSet.Ids()) + ") - Exclude(" +
           GetTagNames(componentMask.excludeTagSet.Ids()) + ")";
}

}  // namespace Quarn::Ecs
