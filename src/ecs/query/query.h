#pragma once

#include <string>
#include <vector>

#include "ecs/query/component_mask.h"
#include "ecs/registry/type_ids.h"

namespace Quarn::Ecs {

class Archetype;

/// A mask and the archetypes that match it. It learns only of archetypes that are made after it was
/// registered with the world, so filters are bound before the first entity exists.
struct Query {
    ComponentMask componentMask;
    std::vector<Archetype*> archetypes;  ///< in the order they were made; only ever appended to

    template <ComponentType T>
    void IncludeComp() {
        componentMask.IncludeComponent(ComponentIdOf<T>());
    }
    template <ComponentType T>
    void ExcludeComp() {
        componentMask.ExcludeComponent(ComponentIdOf<T>());
    }
    template <TagType T>
    void IncludeTag() {
        componentMask.IncludeTag(TagIdOf<T>());
    }
    template <TagType T>
    void ExcludeTag() {
        componentMask.ExcludeTag(TagIdOf<T>());
    }

    int NumberOfEntities() const;
    bool IsEmpty() const;
    std::string ToString() const;
};

}  // namespace Quarn::Ecs
