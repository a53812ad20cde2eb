#pragma once

#include <type_traits>

#include "ecs/query/filter.h"
#include "ecs/query/iterator_callbacks.h"

namespace Quarn::Ecs::Iterator {

/// Calls `callback(First&..., Second&...)` or `callback(Entity, First&..., Entity, Second&...)` for
/// every entity of the first filter with every entity of the second, itself included. Both filters
/// are locked as by `ForEach`, and count as one iteration.
template <class... First, class... Second, class Callback>
void Iterate(const Filter<First...>& filter1, const Filter<Second...>& filter2,
             Callback&& callback) {
    filter1.RequireBound();
    filter2.RequireBound();
    const IterationLevel level(*filter1.world);
    const LockedRows rows1(*filter1.query, level.PairCountsFor(*filter1.query, 0));
    const LockedRows rows2(*filter2.query, level.PairCountsFor(*filter2.query, 1));

    rows1.Visit<First...>([&]([[maybe_unused]] Entity entity0, First&... first) {
        rows2.Visit<Second...>([&]([[maybe_unused]] Entity entity1, Second&... second) {
            if constexpr (std::is_invocable_v<Callback&, First&..., Second&...>) {
                callback(first..., second...);
            } else {
                callback(entity0, first..., entity1, second...);
            }
        });
    });
}

}  // namespace Quarn::Ecs::Iterator
