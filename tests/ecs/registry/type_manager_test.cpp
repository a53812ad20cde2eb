/*
 * Checks how joined type lists become the ids of components and tags: in list order, once for an
 * equal list, and anew when a different list is set.
 */
#include "ecs/world_fixture.h"

namespace Quarn::Ecs {
namespace {

// Counts as a component only: it takes component id 1, and the two tags are blue and red.
struct BothComp : IComponent, ITag {};

TEST(TypeRegistry, NumbersJoinedListsOnceAndForgetsThemForOthers) {
    const Engine::LogCapture log;
    const TypeLists lists =
        TypeLists::Of<ListComp, BlueTag>() + TypeLists::Of<RedTag, BothComp, CountComp>();
    TypeManager::SetTypes(lists);
    // SetTypes alone leaves the static id at 0; once the first world exists it is 2, the place
    // behind ListComp and BothComp.
    EXPECT_EQ(ComponentId<CountComp>::id, 0);
    const World first(4);
    TypeManager::SetTypes(lists);
    const World second(4);

    EXPECT_THAT(log.Texts(Engine::LogLevel::Info),
                ElementsAre("Number of Components:3", "Number of Tags:2"));
    EXPECT_EQ(ComponentId<CountComp>::id, 2);
    EXPECT_EQ(ComponentIdManager::GetComponentId(typeid(BothComp)), 1);
    EXPECT_EQ(TagId<RedTag>::id, 1);
    EXPECT_EQ(TagIdManager::GetTagType(0), typeid(BlueTag));
    EXPECT_EQ(ComponentIdManager::GetComponentNames(std::vector{2, 0}), "CountComp,ListComp,");
    const auto pool = ComponentPoolProvider().CreatePool(typeid(CountComp));
    EXPECT_NE(dynamic_cast<ComponentPool<CountComp>*>(pool.get()), nullptr);

    TypeManager::SetTypes(TypeLists::Of<CountComp>());
    EXPECT_EQ(ComponentIdOf<CountComp>(), 0);
    EXPECT_THROW(ComponentIdOf<ListComp>(), std::invalid_argument);
    EXPECT_THROW(TagIdOf<RedTag>(), std::invalid_argument);
    EXPECT_THROW(TypeManager::SetTypes(lists + lists), std::invalid_argument);
}

}  // namespace
}  // namespace Quarn::Ecs
