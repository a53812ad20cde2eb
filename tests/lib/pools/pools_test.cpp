/*
 * Checks the order in which two pools hand things out and the state those things are in. Lists are
 * compared by pointer and content, while pooled scene objects carry a behaviour that records where
 * they stood at every enabling. The object tests read that record to learn whether, how often and
 * where a pool has woken an instance.
 */
#include "engine/scene/scene.h"
#include "lib/pools/game_object_pool.h"
#include "lib/pools/list_pool.h"
#include "support/engine_test.h"
#include "support/points.h"

namespace {

using namespace Engine;
using QuarnLib::DataStructures::GameObjectPool;
using testing::ElementsAre, testing::IsEmpty, Testing::IsAt;

TEST(ListPool, HandsBackTheLastReleasedListFirst) {
    QuarnLib::ListPool<int> pool(2, 16);
    const auto cleared = pool.Get();
    const auto kept = pool.Get();
    EXPECT_GE(cleared->capacity(), 16U);
    cleared->push_back(1);
    kept->push_back(2);
    pool.Release(cleared);
    pool.ReleaseWithoutClear(kept);

    // Last in, first out: kept went back second and still holds its 2.
    EXPECT_EQ(pool.Get(), kept);
    EXPECT_EQ(pool.Get(), cleared);
    EXPECT_THAT(*kept, ElementsAre(2));
    EXPECT_THAT(*cleared, IsEmpty());
}

struct Probe : Behaviour {
    // Reads the position at the moment of enabling, so an object that is moved only afterwards
    // leaves the wrong place in the list.
    void OnEnable() override { enabledAt.push_back(GetTransform()->Position()); }
    std::vector<Vector3> enabledAt;
};

class ObjectPool : public Testing::EngineTest {
protected:
    ObjectPool() { prefab->AddBehaviour<Probe>(); }

    static const std::vector<Vector3>& EnabledAt(Ref<SceneObject> object) {
        return object->GetBehaviour<Probe>()->enabledAt;
    }

    ObjectTemplate prefab = SceneObject::CreateTemplate("Drop");
};

TEST_F(ObjectPool, WarmsInactiveInstancesAndWakesOnlyTheTopOne) {
    prefab->SetActive(false);
    GameObjectPool pool(prefab, 3, 3);
    EXPECT_TRUE(prefab->ActiveSelf());
    EXPECT_EQ(Scene::Current().Roots().size(), 3U);
    // Three instances are warmed and none goes back, so the fourth request reaches past the stock.
    // One warmed instance was enabled once, the others never.
    for (const std::size_t timesEnabled : {1, 0, 0, 0}) {
        const Ref<SceneObject> object = pool.GetGameObjectInActive();
        EXPECT_FALSE(object->ActiveSelf());
        EXPECT_EQ(EnabledAt(object).size(), timesEnabled);
    }
}

TEST_F(ObjectPool, PlacesAnObjectBeforeActivatingItAndReusesReleasedOnes) {
    GameObjectPool pool(prefab, 0, 0);
    EXPECT_EQ(Scene::Current().Roots().size(), 1U);
    const Ref<SceneObject> pooled = pool.GetGameObject({1, 2, 3}, Quaternion());
    EXPECT_THAT(EnabledAt(pooled).back(), IsAt(1, 2, 3));

    const Ref<Transform> fresh = pool.GetTransform({4, 5, 6}, Euler(0, 0, 90));
    EXPECT_THAT(EnabledAt(fresh->GetSceneObject()), ElementsAre(IsAt(4, 5, 6)));
    EXPECT_THAT(fresh->Right(), IsAt(0, 1, 0));

    pool.ReleaseGameObject(pooled);
    EXPECT_FALSE(pooled->ActiveSelf());
    EXPECT_EQ(pool.GetGameObject(), pooled);
    EXPECT_TRUE(pooled->ActiveInHierarchy());
}

}  // namespace
