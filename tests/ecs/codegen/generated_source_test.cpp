// Compiles the text that the source generators write, and runs it, so that a generator that emits
// source the framework does not accept, or that visits the wrong rows, fails here.

#include <functional>
#include <memory>
#include <span>
#include <type_traits>

#include "ecs/query/iterator.h"
#include "ecs/world_fixture.h"

namespace Quarn::Ecs::Generated {

template <class... Components>
class Filter;

/// The untyped filter that the generated ones derive from.
template <>
class Filter<> : public Ecs::Filter<> {};

#include "ecs/filters.inc"
#include "ecs/iterator_delegates.inc"
#include "ecs/iterator_functions.inc"

}  // namespace Quarn::Ecs::Generated

namespace Quarn::Ecs {
namespace {

using GeneratedSource = EcsTest;

static_assert(std::is_same_v<Generated::Iterator2<CountComp, ListComp>,
                             Iterator::Iterator2<CountComp, ListComp>>);
static_assert(
    std::is_same_v<
        Generated::Iterator12<int, int, int, int, int, int, int, int, int, int, int, CountComp>,
        Iterator::Iterator12<int, int, int, int, int, int, int, int, int, int, int, CountComp>>);
static_assert(std::is_same_v<Generated::IteratorWithEntity2_1<CountComp, ListComp, WideComp>,
                             Iterator::IteratorWithEntity2_1<CountComp, ListComp, WideComp>>);
static_assert(std::is_same_v<Generated::IteratorWithEntity6_6<int, int, int, int, int, CountComp,
                                                              int, int, int, int, int, ListComp>,
                             Iterator::IteratorWithEntity6_6<int, int, int, int, int, CountComp,
                                                             int, int, int, int, int, ListComp>>);

TEST_F(GeneratedSource, FiltersVisitTheRowsThatTheirArchetypesHeld) {
    auto lists = Generated::Filter<ListComp, CountComp>().ExcludeTag<RedTag>();
    Generated::Filter<CountComp> generatedCounts;
    Bind(lists, generatedCounts);
    for (const int value : {1, 2, 3}) NewCount(value).AddComponent<ListComp>();
    NewCount(4).AddTag<RedTag>();

    lists.ForEach([&](Entity entity, ListComp& list, CountComp& count) {
        list.values.push_back(count.value);
        NewCount(5).AddComponent<ListComp>();
        entity.AddTag<RedTag>();
    });
    std::vector<int> seen;
    generatedCounts.ForEach([&](CountComp& count) { seen.push_back(count.value); });
    EXPECT_THAT(seen, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 5, 5));
    EXPECT_EQ(lists.NumberOfEntities(), 3);
}

TEST_F(GeneratedSource, PairIterationsVisitEveryPairOnce) {
    Generated::Filter<CountComp> generatedCounts;
    Generated::Filter<CountComp, ListComp> lists;
    Bind(generatedCounts, lists);
    NewCount(1);
    NewCount(2).AddComponent<ListComp>();

    std::vector<int> pairs;
    Generated::Iterate(generatedCounts, lists, [&](CountComp& first, CountComp& second, ListComp&) {
        pairs.push_back(10 * first.value + second.value);
    });
    EXPECT_THAT(pairs, ElementsAre(12, 22));
    std::vector<Entity> entities;
    Generated::Iterate(generatedCounts, lists,
                       [&](Entity first, CountComp&, Entity second, CountComp&, ListComp&) {
                           entities.insert(entities.end(), {first, second});
                       });
    EXPECT_EQ(entities.size(), 4U);
    EXPECT_EQ(IterationLevel::Depth(), 0);
}

}  // namespace
}  // namespace Quarn::Ecs
