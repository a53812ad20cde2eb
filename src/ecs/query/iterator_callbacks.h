/*
 * Builds `std::function` types from a flat list of component types. The plain names turn the list
 * straight into reference parameters, while the paired names walk it with `WithEntities` to find
 * where the second `Entity` belongs. Everything is settled at compile time, and a list of the
 * wrong length is rejected by a constraint. `Iterate` tests for the plain form first and otherwise
 * passes the entities, so both families fit it.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "ecs/entity.h"

/// Named types for the callbacks of `Iterator::Iterate`, for a caller who keeps one in a variable
/// or a field; a lambda needs none of them. `Iterator<n>` takes the n components of both entities,
/// `IteratorWithEntity<i>_<k>` each entity before its own i and k components.
namespace Quarn::Ecs::Iterator {

namespace Detail {

// Keeps the first entity's types apart from the rest, since two parameter packs side by side could
// not be told apart.
template <class... T>
struct Pack {};

/// Moves `i` types from the front of `Rest` to the back of `First`, then names the callback.
template <std::size_t i, class First, class... Rest>
struct WithEntities;

// The walk ends here: `First` holds the first entity's types, and whatever is left belongs to the
// second.
template <class... First, class... Second>
struct WithEntities<0, Pack<First...>, Second...> {
    using Type = std::function<void(Entity, First&..., Entity, Second&...)>;
};

// For the types A, B, C and `i` = 1, A moves into the pack and the base case yields `void(Entity,
// A&, Entity, B&, C&)`. Without `i > 0` both specializations would match at 0 with types left
// over, and neither would be the better match.
template <std::size_t i, class... First, class Next, class... Rest>
requires(i > 0) struct WithEntities<i, Pack<First...>, Next, Rest...>
    : WithEntities<i - 1, Pack<First..., Next>, Rest...> {
};

// The constraint holds the number in the name to the number of types, which the signature alone
// would not check.
template <std::size_t n, class... T>
requires(sizeof...(T) == n) using Plain = std::function<void(T&...)>;

// `k` serves only this check. The walk itself uses `i` and would accept any number of types after
// the first `i`.
template <std::size_t i, std::size_t k, class... T>
requires(sizeof...(T) == i + k) using Paired = typename WithEntities<i, Pack<>, T...>::Type;

}  // namespace Detail

// clang-format off
template <class... T> using Iterator2 = Detail::Plain<2, T...>;
// Where the first entity's components end is not part of a plain type: this one fits filters of 1
// and 2 components as well as 2 and 1.
template <class... T> using Iterator3 = Detail::Plain<3, T...>;
template <class... T> using Iterator4 = Detail::Plain<4, T...>;
template <class... T> using Iterator5 = Detail::Plain<5, T...>;
template <class... T> using Iterator6 = Detail::Plain<6, T...>;
template <class... T> using Iterator7 = Detail::Plain<7, T...>;
template <class... T> using Iterator8 = Detail::Plain<8, T...>;
template <class... T> using Iterator9 = Detail::Plain<9, T...>;
template <class... T> using Iterator10 = Detail::Plain<10, T...>;
template <class... T> using Iterator11 = Detail::Plain<11, T...>;
// Enough for two filters of 6 components each, the largest pair that the names below cover too.
template <class... T> using Iterator12 = Detail::Plain<12, T...>;

// In the paired names the split does matter. For A, B, C and D, `IteratorWithEntity1_3` puts the
// second `Entity` before B, `IteratorWithEntity2_2` before C and `IteratorWithEntity3_1` before D.
template <class... T> using IteratorWithEntity1_1 = Detail::Paired<1, 1, T...>;
template <class... T> using IteratorWithEntity1_2 = Detail::Paired<1, 2, T...>;
template <class... T> using IteratorWithEntity1_3 = Detail::Paired<1, 3, T...>;
template <class... T> using IteratorWithEntity1_4 = Detail::Paired<1, 4, T...>;
template <class... T> using IteratorWithEntity1_5 = Detail::Paired<1, 5, T...>;
template <class... T> using IteratorWithEntity1_6 = Detail::Paired<1, 6, T...>;
template <class... T> using IteratorWithEntity2_1 = Detail::Paired<2, 1, T...>;
template <class... T> using IteratorWithEntity2_2 = Detail::Paired<2, 2, T...>;
template <class... T> using IteratorWithEntity2_3 = Detail::Paired<2, 3, T...>;
template <class... T> using IteratorWithEntity2_4 = Detail::Paired<2, 4, T...>;
template <class... T> using IteratorWithEntity2_5 = Detail::Paired<2, 5, T...>;
template <class... T> using IteratorWithEntity2_6 = Detail::Paired<2, 6, T...>;
template <class... T> using IteratorWithEntity3_1 = Detail::Paired<3, 1, T...>;
template <class... T> using IteratorWithEntity3_2 = Detail::Paired<3, 2, T...>;
template <class... T> using IteratorWithEntity3_3 = Detail::Paired<3, 3, T...>;
template <class... T> using IteratorWithEntity3_4 = Detail::Paired<3, 4, T...>;
template <class... T> using IteratorWithEntity3_5 = Detail::Paired<3, 5, T...>;
template <class... T> using IteratorWithEntity3_6 = Detail::Paired<3, 6, T...>;
template <class... T> using IteratorWithEntity4_1 = Detail::Paired<4, 1, T...>;
template <class... T> using IteratorWithEntity4_2 = Detail::Paired<4, 2, T...>;
template <class... T> using IteratorWithEntity4_3 = Detail::Paired<4, 3, T...>;
template <class... T> using IteratorWithEntity4_4 = Detail::Paired<4, 4, T...>;
template <class... T> using IteratorWithEntity4_5 = Detail::Paired<4, 5, T...>;
template <class... T> using IteratorWithEntity4_6 = Detail::Paired<4, 6, T...>;
template <class... T> using IteratorWithEntity5_1 = Detail::Paired<5, 1, T...>;
template <class... T> using IteratorWithEntity5_2 = Detail::Paired<5, 2, T...>;
template <class... T> using IteratorWithEntity5_3 = Detail::Paired<5, 3, T...>;
template <class... T> using IteratorWithEntity5_4 = Detail::Paired<5, 4, T...>;
template <class... T> using IteratorWithEntity5_5 = Detail::Paired<5, 5, T...>;
template <class... T> using IteratorWithEntity5_6 = Detail::Paired<5, 6, T...>;
template <class... T> using IteratorWithEntity6_1 = Detail::Paired<6, 1, T...>;
template <class... T> using IteratorWithEntity6_2 = Detail::Paired<6, 2, T...>;
template <class... T> using IteratorWithEntity6_3 = Detail::Paired<6, 3, T...>;
template <class... T> using IteratorWithEntity6_4 = Detail::Paired<6, 4, T...>;
template <class... T> using IteratorWithEntity6_5 = Detail::Paired<6, 5, T...>;
template <class... T> using IteratorWithEntity6_6 = Detail::Paired<6, 6, T...>;
// clang-format on

}  // namespace Quarn::Ecs::Iterator
