/*
 * These tests drive the entity world through handles, component pools, archetypes and filters, and
 * check the bookkeeping that outlives a single call. A handle is an index plus a generation, so
 * much of what is checked is that an old or made-up handle cannot reach the entity that now holds
 * its slot. Other tests count archetypes to show how many moves a change made. The last ones work
 * on a bare pool, without entities, and follow what a row owns or leaves behind.
 */
#include "ecs/world_fixture.h"

#include <functional>
#include <memory>

namespace Quarn::Ecs {
namespace {

using Worlds = EcsTest;

// The free slots form a stack: slot 0 is freed first and slot 1 after it, so the next entities are
// {1, 1}, then {0, 1}, and only then the fresh {2, 0}. The second a.Destroy() must not free slot 0
// again, and the one after the heir arrives must not reach the heir, whose generation is 1 where
// the handle has 0.
TEST_F(Worlds, ReuseTheSlotFreedLastUnderANewGeneration) {
    const Entity a = NewCount(1);
    const Entity b = world.NewEntity();
    a.Destroy();
    b.Destroy();
    a.Destroy();
    EXPECT_FALSE(a.HasComponent<CountComp>());

    EXPECT_EQ(world.NewEntity().id, (EntityId{1, 1}));
    const Entity heir = world.NewEntity();
    EXPECT_EQ(heir.id, (EntityId{0, 1}));
    EXPECT_EQ(world.NewEntity().id, (EntityId{2, 0}));
    a.Destroy();
    EXPECT_FALSE(a.IsAlive());
    EXPECT_TRUE(heir.IsAlive());
    EXPECT_EQ(heir.GetArchetype(), nullptr);
    EXPECT_EQ(world.GetNumberOfEntities(), 3);
}

TEST_F(Worlds, AnExhaustedGenerationBeginsAgain) {
    world.NewEntity();
    // The id passed to DestroyEntity has to carry the same generation as the slot, or it would
    // count as stale and free nothing. One more than the maximum would overflow an int, so the
    // count goes back to 0.
    world.entityDataList[0].generationId = std::numeric_limits<int>::max();
    world.DestroyEntity({0, std::numeric_limits<int>::max()});
    EXPECT_EQ(world.NewEntity().id, (EntityId{0, 0}));
}

TEST_F(Worlds, AHandleToASlotNeverIssuedIsNotAliveAndDestroysNothing) {
    const Entity issued = world.NewEntity();
    const Entity unissued(&world, 2, 0);
    EXPECT_FALSE(unissued.IsAlive());
    EXPECT_FALSE(Entity(&world, 1000, 0).IsAlive());
    // Only slot 0 has been issued here. If this call put slot 2 on the free list, the next entity
    // would be given 2 instead of 1.
    unissued.Destroy();
    const Entity first = world.NewEntity();
    const Entity second = world.NewEntity();
    EXPECT_EQ(first.id, (EntityId{1, 0}));
    EXPECT_EQ(second.id, (EntityId{2, 0}));
    EXPECT_TRUE(issued.IsAlive() && first.IsAlive() && second.IsAlive());
    EXPECT_EQ(world.GetNumberOfEntities(), 3);

    // A freed slot marks itself with its generation negated; a handle that copies the mark is
    // no more alive than the entity that left.
    const EntityId freed = second.id;
    second.Destroy();
    // The mark is the bitwise complement, so generation 0 gives -1; an arithmetic minus would
    // leave 0 as it was, the same as a living entity's.
    const Entity forged(&world, freed.idx, ~freed.generationId);
    EXPECT_FALSE(forged.IsAlive());
    forged.Destroy();
    // A slot freed twice would be handed out twice, and these two entities would then share one
    // index.
    EXPECT_NE(world.NewEntity().id.idx, world.NewEntity().id.idx);
}

TEST_F(Worlds, HandlesPrintAndCompareWithOrWithoutAWorld) {
    EXPECT_EQ(Entity::Null.ToString(), "Entity.Null");
    EXPECT_EQ(Entity().ToString(), "Entity - Undefined");
    // A default handle is undefined, which is a state apart from null: null is recognised by -1 in
    // both numbers, even when a world is given with them.
    EXPECT_FALSE(Entity().IsNull() || Entity().IsAlive() || Entity::Null.IsAlive());
    EXPECT_TRUE(Entity(&world, -1, -1).IsNull());
    // The index is multiplied by 397 and combined with the generation by exclusive or; index 1 and
    // generation 3 give 398, with no world needed.
    EXPECT_EQ(Entity(nullptr, 1, 3).GetHashCode(), 397 ^ 3);

    world.NewEntity();
    const Entity tap = world.NewEntity();
    EXPECT_EQ(tap.GetName(), "NoName");
    EXPECT_EQ(tap.ToString(), "Entity 1,0");
    tap.SetName("Tap");
    EXPECT_EQ(tap.ToString(), "Tap 1,0");
    tap.Destroy();
    // The newcomer takes slot 1 under generation 1. The old handle must not borrow its name and
    // print "Heir 1,0".
    world.NewEntity().SetName("Heir");
    EXPECT_EQ(tap.ToString(), "Entity 1,0");
}

TEST_F(Worlds, ReportEntitiesThatHaveNothing) {
    world.NewEntity();
    // Losing its last component does not destroy an entity, so this one is a leak just like the
    // one that never had any. A tag alone is enough not to be reported.
    NewCount(1).RemoveComponent<CountComp>();
    NewCount(2);
    world.NewEntity().AddTag<BlueTag>();
    world.NewEntity().Destroy();
    world.CheckLeakedEntities();
    EXPECT_THAT(log.Errors(), ElementsAre("Leaked Entity", "Leaked Entity"));
}

TEST_F(Worlds, BulkChangesMakeOneMove) {
    const Entity entity = world.NewEntity();
    const ComponentValue values[] = {WideComp{.text = "wide"}, CountComp{.value = 4}};
    const std::type_index tags[] = {typeid(BlueTag), typeid(RedTag)};
    entity.AddTagAndComponents(values, tags);
    Archetype& full = *entity.GetArchetype();
    // The text follows the archetype's own order, not the one in which the values and tags were
    // passed.
    EXPECT_EQ(full.ToString(), "Comp(CountComp,WideComp,) - Tag(RedTag,BlueTag,)");
    EXPECT_EQ(full.GetComponentPool<ListComp>(), nullptr);

    const Entity twin = world.NewEntity();
    twin.AddTags(tags);
    // The ids run parallel to the values, so both arrays have to keep the same order.
    const int ids[] = {ComponentIdOf<WideComp>(), ComponentIdOf<CountComp>()};
    world.AddComponents(twin.id, values, ids, full);
    // The entity has a CountComp already, so its value is replaced in place. A removal and a new
    // entry would put it behind the twin in the list below.
    entity.AddComponents(std::vector<ComponentValue>{CountComp{.value = 5}});
    EXPECT_THAT(std::vector(full.entities.begin(), full.entities.end()), ElementsAre(entity, twin));
    EXPECT_EQ(entity.GetComponent<CountComp>().value, 5);
    EXPECT_EQ(twin.GetComponent<WideComp>().text, "wide");

    entity.RemoveComponents(std::vector<std::type_index>{typeid(CountComp), typeid(WideComp)});
    entity.RemoveTags(tags);
    EXPECT_EQ(entity.GetArchetype()->ToString(), "Comp() - Tag()");
    // The three are the full archetype, the one with both tags only, and the empty one. Adding or
    // removing one item at a time would have left archetypes for the steps between.
    EXPECT_EQ(world.archetypeMap.archetypes.size(), 3U);
}

// An archetype takes the hooks that are set when it is created. The early entity's came before the
// hooks, and the one with the RedTag after the count hook was cleared, so both stay silent. The
// late entity keeps both hooks, and they run count first although list was set first.
TEST_F(Worlds, ResetHooksRunInIdOrderAndOnlyInLaterArchetypes) {
    std::string order;
    const Entity early = NewCount(1);
    world.SetCustomReset<ListComp>([&](ListComp&) { order += "list "; });
    world.SetCustomReset<CountComp>([&](CountComp&) { order += "count "; });
    const Entity late = world.NewEntity();
    late.AddComponent<ListComp>();
    late.AddComponent<CountComp>();
    world.SetCustomReset<CountComp>(nullptr);
    const Entity latest = NewCount(2);
    latest.AddTag<RedTag>();

    for (const Entity entity : {early, late, latest}) entity.Destroy();
    EXPECT_EQ(order, "count list ");
}

TEST_F(Worlds, AnAssignHookAloneFillsANewRowAndMayRefuseAQueuedValue) {
    // The hook replaces the plain copy, so a new row given 4 holds 8. It throws before it writes,
    // which keeps the old value intact.
    world.SetCustomAssign<CountComp>([](CountComp& row, CountComp value) {
        if (value.value < 0) throw std::out_of_range("negative");
        row.value = 2 * value.value;
    });
    Filter<CountComp> counts;
    Bind(counts);
    const Entity entity = NewCount(4);
    // Changes made during ForEach are queued and played back at its end, so the exception leaves
    // through ForEach. The filter must still be usable afterwards.
    EXPECT_THROW(counts.ForEach([&] { entity.AddComponent(CountComp{.value = -1}); }),
                 std::out_of_range);
    EXPECT_THAT(ValuesOf(counts), ElementsAre(8));
}

TEST_F(Worlds, ComponentsLetGoOfWhatTheyShare) {
    struct HolderComp : IComponent {
        std::shared_ptr<int> held;
    };
    const auto held = std::make_shared<int>();
    const HolderComp holder{.held = held};
    ComponentPool<HolderComp> pool;
    for (int row = 0; row < 3; ++row) {
        pool.AddComponent();
        pool.Set(row, &holder);
    }
    ComponentValue copy = pool.Get(0);
    pool.SwapAndRemove(0);
    pool.Resize(2);
    // The five owners are held, holder, copy and the two rows left. Resizing to exactly those two
    // rows loses neither.
    EXPECT_EQ(held.use_count(), 5);
    pool.RemoveAll();
    EXPECT_EQ(copy.As<HolderComp>().held, held);
    copy = CountComp{};
    EXPECT_EQ(held.use_count(), 2);
}

// The row that takes a slot again reads it before the world writes it, so a slot that a removal
// emptied holds the same as one never written: every field zero, whatever the record's defaults.
TEST_F(Worlds, ASlotEmptiedByARemovalHoldsWhatANewSlotHolds) {
    // The defaults differ from zero so that a slot filled with a default record shows up as length
    // 7, and one never cleared as length 4.
    struct RopeComp : IComponent {
        Entity from = Entity::Null;
        int length = 7;
        std::shared_ptr<int> tag = std::make_shared<int>(1);
    };
    using Pool = ComponentPool<RopeComp>;
    const std::pair<const char*, std::function<void(Pool&)>> removals[] = {
        {"SwapAndRemove", [](Pool& pool) { pool.SwapAndRemove(0); }},
        {"SwapAndRemoveComponentMoved", [](Pool& pool) { pool.SwapAndRemoveComponentMoved(1); }},
        {"MoveComponentTo",
         [](Pool& pool) {
             Pool other;
             pool.MoveComponentTo(0, other);
         }},
        {"RemoveAll", [](Pool& pool) { pool.RemoveAll(); }},
    };
    for (const auto& [removal, remove] : removals) {
        Pool pool;
        const RopeComp rope{.from = Entity(&world, 3, 2), .length = 4};
        for (int row = 0; row < 2; ++row) {
            pool.AddComponent();
            pool.Set(row, &rope);
        }
        remove(pool);
        // Rows are dense, so the count is also the index of the next slot: 1 after SwapAndRemove
        // took one of two rows, 0 after RemoveAll. Adding a row opens that slot again without
        // writing it.
        const int emptied = pool.NumberOfComponents();
        pool.AddComponent();
        const RopeComp& slot = pool.Item(emptied);
        EXPECT_EQ(slot.from.id, EntityId()) << removal;
        EXPECT_EQ(slot.length, 0) << removal;
        EXPECT_FALSE(slot.tag) << removal;
    }
}

}  // namespace
}  // namespace Quarn::Ecs
