#include "ecs/world_fixture.h"
#include "engine/core/run_local.h"
#include "support/allocations.h"

namespace Quarn::Ecs {
namespace {

class Filters : public EcsTest {
protected:
    Filters() { Bind(counts); }

    Filter<CountComp> counts;
};

TEST_F(Filters, EqualMasksShareAQueryButKeepTheirOwnOrder) {
    auto one =
        Filter<CountComp, ListComp>().Tag<RedTag>().Exclude<WideComp>().ExcludeTag<BlueTag>();
    auto other =
        Filter<ListComp, CountComp>().ExcludeTag<BlueTag>().Exclude<WideComp>().Tag<RedTag>();
    auto wider = Filter<ListComp, CountComp>().Exclude<WideComp>().Tag<RedTag>();
    Bind(one, other, wider);
    EXPECT_EQ(one.query, other.query);
    EXPECT_EQ(world.queries.size(), 3U);
    EXPECT_EQ(other.ToString(),
              "Filter<CountComp,ListComp,>.Exclude<WideComp,>.Tag<RedTag,>.Exclude<BlueTag,>");
    EXPECT_EQ(wider.query->ToString(),
              "Comp(CountComp,ListComp,) - Exclude(WideComp,) - Tag(RedTag,) - Exclude()");

    const Entity entity = NewCount(3);
    entity.AddComponent<ListComp>();
    entity.AddTag<RedTag>();
    one.ForEach([](CountComp& count, ListComp& list) { list.values.push_back(count.value); });
    other.ForEach([](ListComp& list, CountComp& count) { list.values.push_back(-count.value); });
    EXPECT_THAT(entity.GetComponent<ListComp>().values, ElementsAre(3, -3));
}

TEST_F(Filters, HandOverSixComponents) {
    Filter<SpareComp<2>, CountComp, ListComp, WideComp, SpareComp<0>, SpareComp<1>> six;
    Bind(six);
    NewCount(7).AddComponents(std::vector<ComponentValue>{ListComp{}, WideComp{}, SpareComp<0>{},
                                                          SpareComp<1>{}, SpareComp<2>{}});
    std::vector<int> seen;
    six.ForEach([&](Entity, auto& two, auto& count, auto&, auto&, auto& zero, auto& one) {
        seen = {two.value, count.value, zero.value, one.value};
    });
    EXPECT_THAT(seen, ElementsAre(2, 7, 0, 1));
}

TEST_F(Filters, VisitByArchetypeThenRowAndRemoveBySwappingWithTheLast) {
    const Entity first = NewCount(1);
    for (const int value : {2, 3, 4}) NewCount(value);
    first.AddTag<RedTag>();
    EXPECT_THAT(ValuesOf(counts), ElementsAre(4, 2, 3, 1));

    // Component changes move their entities before tag changes do.
    counts.ForEach([](Entity entity, CountComp& count) {
        if (count.value != 3) entity.AddTag<RedTag>();
        if (count.value == 2) entity.RemoveComponent<ListComp>();
    });
    EXPECT_THAT(ValuesOf(counts), ElementsAre(3, 1, 2, 4));
}

TEST_F(Filters, BulkOperationsWaitForTheOutermostIteration) {
    auto reds = Filter<>().Tag<RedTag>();
    auto blues = Filter<>().Tag<BlueTag>();
    Bind(reds, blues);
    NewCount(1).AddTag<RedTag>();
    NewCount(2).AddTag<BlueTag>();
    NewCount(3);

    reds.ForEach([&] {
        reds.RemoveComponentAll<CountComp>();
        counts.RemoveTagAll<RedTag>();
        EXPECT_EQ(reds.NumberOfEntities() + counts.NumberOfEntities(), 4);
    });
    EXPECT_TRUE(reds.IsEmpty());
    blues.DestroyAll();
    EXPECT_THAT(ValuesOf(counts), ElementsAre(3));
    EXPECT_EQ(world.GetNumberOfEntities(), 2);
}

TEST_F(Filters, WithoutALockChangesApplyAtOnce) {
    const Entity entity = NewCount(1);
    counts.ForEachWithoutLock([&](Entity visited) {
        visited.AddComponent(CountComp{.value = 2});
        EXPECT_EQ(entity.GetComponent<CountComp>().value, 2);
        NewCount(3);
    });
    EXPECT_THAT(ValuesOf(counts), ElementsAre(2, 3));
}

TEST_F(Filters, AReferenceOutlivesAnyNumberOfAppendedRows) {
    constexpr int appended = 300;
    NewCount(0);
    counts.ForEach([&](CountComp& outer) {
        for (int i = 1; i < appended; ++i) NewCount(i);
        CountComp& last = NewCount(0).GetComponent<CountComp>();
        counts.ForEach([&](CountComp& inner) {
            NewCount(-1);
            ++inner.value;
        });
        outer.value = 1000;
        last.value = 2000;
    });
    const std::vector<int> values = ValuesOf(counts);
    ASSERT_EQ(values.size(), 2U * (appended + 1));
    EXPECT_EQ(values[0], 1000);
    for (int i = 1; i < appended; ++i) ASSERT_EQ(values[i], i + 1);
    EXPECT_EQ(values[appended], 2000);
}

TEST_F(Filters, AnExceptionReleasesTheLocksAndAppliesTheQueue) {
    const Entity entity = NewCount(1);
    const auto failInside = [&] {
        Iterator::Iterate(counts, counts, [&](CountComp&, CountComp&) {
            entity.AddTag<RedTag>();
            throw std::runtime_error("failed");
        });
    };
    EXPECT_THROW(counts.ForEach(failInside), std::runtime_error);
    EXPECT_EQ(IterationLevel::Depth(), 0);
    EXPECT_TRUE(entity.HasTag<RedTag>());
    EXPECT_FALSE(world.archetypeMap.archetypes[0]->IsLocked());
}

TEST_F(Filters, PairIterationTakesItsNamedCallbackTypes) {
    Filter<CountComp, ListComp> lists;
    Bind(lists);
    const Entity a = NewCount(1);
    const Entity b = NewCount(2);
    b.AddComponent<ListComp>();

    std::vector<int> pairs;
    const Iterator::Iterator3<CountComp, CountComp, ListComp> plain =
        [&](CountComp& first, CountComp& second, ListComp&) {
            pairs.push_back(10 * first.value + second.value);
        };
    Iterator::Iterate(counts, lists, plain);
    EXPECT_THAT(pairs, ElementsAre(12, 22));

    std::vector<Entity> entities;
    const Iterator::IteratorWithEntity1_2<CountComp, CountComp, ListComp> withEntities =
        [&](Entity first, CountComp&, Entity second, CountComp&, ListComp&) {
            entities.insert(entities.end(), {first, second});
        };
    Iterator::Iterate(counts, lists, withEntities);
    EXPECT_THAT(entities, ElementsAre(a, b, b, b));

    static_assert(
        std::is_same_v<Iterator::IteratorWithEntity2_1<CountComp, ListComp, WideComp>,
                       std::function<void(Entity, CountComp&, ListComp&, Entity, WideComp&)>>);
    static_assert(std::is_same_v<Iterator::Iterator2<CountComp, ListComp>,
                                 std::function<void(CountComp&, ListComp&)>>);
}

TEST_F(Filters, ACopyMadeBeforeBindingIsNarrowedApart) {
    Filter<> red = Filter<>().Tag<RedTag>();
    Filter<> copy = red;
    copy.Tag<BlueTag>();
    Filter<CountComp> assigned;
    assigned = counts;
    Filter<CountComp> unbound;
    Filter<CountComp> narrowed = unbound;
    narrowed.Exclude<ListComp>();
    Bind(red, copy, narrowed, unbound);
    EXPECT_EQ(red.ToString(), "Filter<>.Exclude<>.Tag<RedTag,>.Exclude<>");
    EXPECT_EQ(copy.ToString(), "Filter<>.Exclude<>.Tag<RedTag,BlueTag,>.Exclude<>");
    EXPECT_EQ(unbound.ToString(), "Filter<CountComp,>.Exclude<>.Tag<>.Exclude<>");
    EXPECT_EQ(narrowed.ToString(), "Filter<CountComp,>.Exclude<ListComp,>.Tag<>.Exclude<>");
    EXPECT_EQ(assigned.query, counts.query);
    EXPECT_EQ(assigned.world, &world);
}

TEST_F(Filters, AnUnboundOneSaysSo) {
    const Filter<ListComp> forgotten;
    EXPECT_THROW(forgotten.ForEach([] {}), std::logic_error);
    EXPECT_THROW(forgotten.IsEmpty(), std::logic_error);
}

TEST_F(Filters, CountBuffersGrowForManyArchetypesAndComplainOnce) {
    Engine::DropRunLocals();
    constexpr int archetypes = 513;
    for (int combination = 0; combination < archetypes; ++combination) {
        std::vector<int> tagIds;
        for (int id = 0; id < 10; ++id) {
            if (combination >> id & 1) tagIds.push_back(id);
        }
        const ComponentValue values[] = {CountComp{}};
        world.NewEntity().AddTagAndComponents(values, std::array{ComponentIdOf<CountComp>()},
                                              tagIds);
    }
    int visits = 0;
    counts.ForEach([&] { ++visits; });
    counts.ForEach([&] { ++visits; });
    Iterator::Iterate(counts, counts, [&](CountComp&, CountComp&) { ++visits; });
    EXPECT_EQ(visits, (2 + archetypes) * archetypes);
    EXPECT_THAT(log.Texts(Engine::LogLevel::Info),
                ElementsAre("[Ulmic] Don't you think you have too many archetypes: "
                            "Comp(CountComp,) - Exclude() - Tag() - Exclude() : 513"));
}

TEST_F(Filters, WarmedUpIterationsAndQueuedChangesAllocateNothing) {
    for (int i = 0; i < 100; ++i) NewCount(i);
    const auto frame = [&] {
        counts.ForEach([](Entity entity, CountComp&) {
            entity.AddComponent<ListComp>();
            entity.AddTag<RedTag>();
        });
        Iterator::Iterate(counts, counts, [](CountComp& a, CountComp& b) { a.value ^= b.value; });
        counts.RemoveComponentAll<ListComp>();
        counts.RemoveTagAll<RedTag>();
    };
    frame();
    EXPECT_EQ(Testing::AllocationsDuring(frame), 0U);
}

}  // namespace
}  // namespace Quarn::Ecs
