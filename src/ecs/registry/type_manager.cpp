/*
 * Joins type lists and hands them to the two registries, which own them.
 */
#include "ecs/registry/type_manager.h"

#include "ecs/registry/id_registry.h"

namespace Quarn::Ecs {

// The second list's ids follow the first's: after 3 components, its own start at 3.
TypeLists operator+(TypeLists first, const TypeLists& second) {
    first.components.insert(first.components.end(), second.components.begin(),
                            second.components.end());
    first.tags.insert(first.tags.end(), second.tags.begin(), second.tags.end());
    return first;
}

void TypeManager::SetTypes(const TypeLists& lists) {
    // Order counts: the same types in another order are renumbered.
    if (lists.components == GetComponentTypes() && lists.tags == GetTagTypes()) return;
    IdRegistry::Components().SetTypes(lists.components);
    IdRegistry::Tags().SetTypes(lists.tags);
}

const std::vector<ListedType>& TypeManager::GetComponentTypes() {
    return IdRegistry::Components().Types();
}

const std::vector<ListedType>& TypeManager::GetTagTypes() {
    return IdRegistry::Tags().Types();
}

}  // namespace Quarn::Ecs
