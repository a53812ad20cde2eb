#pragma once

#include <memory>
#include <unordered_map>

#include "ecs/query/filter.h"

namespace Quarn::Ecs {

/// Binds filters to a world, so that all those with equal masks share one query.
class FilterBinder {
public:
    explicit FilterBinder(World& world) : world(world) {}

    /// The filter will match only archetypes that are made from now on.
    void Bind(Filter<>& filter);

private:
    struct MaskHash {
        std::size_t operator()(const ComponentMask& mask) const { return mask.GetHashCode(); }
    };

    World& world;
    std::unordered_map<ComponentMask, std::shared_ptr<Query>, MaskHash> queriesByMask;
};

}  // namespace Quarn::Ecs
