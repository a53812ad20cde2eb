/*
 * Swaps a filter's own query for the one first bound with an equal mask, and registers the filter
 * with the world.
 */
#include "ecs/query/filter_binder.h"

namespace Quarn::Ecs {

void FilterBinder::Bind(Filter<>& filter) {
    assert(!filter.world);
    const auto [entry, first] =
        queriesByMask.try_emplace(filter.query->componentMask, filter.query);
    // Later filters with this mask find their query already listed.
    if (first) world.queries.push_back(filter.query);
    filter.query = entry->second;
    filter.world = &world;
    world.filters.push_back(&filter);
}

}  // namespace Quarn::Ecs
