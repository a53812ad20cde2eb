#include "ecs/query/filter.h"

#include <stdexcept>

#include "ecs/registry/id_managers.h"

namespace Quarn::Ecs {

Filter<>::Filter() : query(std::make_shared<Query>()) {}

int Filter<>::NumberOfEntities() const {
    RequireBound();
    return query->NumberOfEntities();
}

bool Filter<>::IsEmpty() const {
    RequireBound();
    return query->IsEmpty();
}

void Filter<>::DestroyAll() const {
    ForEach([](Entity entity) { entity.Destroy(); });
}

std::string Filter<>::ToString() const {
    using ComponentIdManager::GetComponentNames;
    using TagIdManager::GetTagNames;
    const ComponentMask& mask = query->componentMask;
    return "Filter<" + GetComponentNames(mask.includeComponentSet.Ids()) + ">.Exclude<" +
           GetComponentNames(mask.excludeComponentSet.Ids()) + ">.Tag<" +
           GetTagNames(mask.includeTagSet.Ids()) + ">.Exclude<" +
           GetTagNames(mask.excludeTagSet.Ids()) + ">";
}

void Filter<>::RequireBound() const {
    if (!world) {
        throw std::logic_error(ToString() + " is not bound: name it in its system's description");
    }
}

}  // namespace Quarn::Ecs
