/*
 * Implements the part of a filter that does not depend on component types. The world pointer
 * decides the behaviour: while it is null, copies get a query of their own and counting throws;
 * once it is set, copies share the query.
 */
#include "ecs/query/filter.h"

#include <stdexcept>

#include "ecs/registry/id_managers.h"

namespace Quarn::Ecs {

namespace {

std::shared_ptr<Query> OwnCopy(const std::shared_ptr<Query>& query) {
    const ComponentMask& mask = query->componentMask;
    auto copy = std::make_shared<Query>();
    // Cloned set by set, so that narrowing the copy leaves the original's mask alone. Nothing but
    // the mask is carried over.
    copy->componentMask = {mask.includeComponentSet.Clone(), mask.excludeComponentSet.Clone(),
                           mask.includeTagSet.Clone(), mask.excludeTagSet.Clone()};
    return copy;
}

}  // namespace

Filter<>::Filter() : query(std::make_shared<Query>()) {}

Filter<>::Filter(const Filter& other)
    : world(other.world), query(other.world ? other.query : OwnCopy(other.query)) {}

Filter<>& Filter<>::operator=(const Filter& other) {
    // The temporary selects the move assignment, so this does not call itself.
    if (this != &other) *this = Filter(other);
    return *this;
}

int Filter<>::NumberOfEntities() const {
    RequireBound();
    return query->NumberOfEntities();
}

bool Filter<>::IsEmpty() const {
    RequireBound();
    return query->IsEmpty();
}

void Filter<>::DestroyAll() const {
    // Uses the locking loop, because destroying takes entities out of the archetype being visited.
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
        // ToString reads only the mask, so it can describe a filter that has no world yet.
        throw std::logic_error(ToString() + " is not bound: name it in its system's description");
    }
}

}  // namespace Quarn::Ecs
