/*
 * Tests how scene objects and their entities are bound, kept in step and parted. A probe system,
 * added by a small controller, records its phases and exposes a filter for tests of running and
 * searching. The other tests build objects from scene text or from JSON templates, then compare
 * the entity's components with the behaviours on the object. Those on pools and refused set-ups
 * also check what is left behind afterwards.
 */
#include "engine/content/content.h"
#include "engine/scene/instantiate.h"
#include "scene/binding/component_extentions.h"
#include "scene/binding/filter_extensions.h"
#include "scene/binding/game_object_entity_extensions.h"
#include "scene/binding/pool_manager.h"
#include "scene/level_test.h"
#include "scene/lifetime/destroy_system.h"
#include "scene/physics/collision_listener_comp.h"
#include "scene/physics/trigger_comp.h"
#include "scene/ui/animator_comp.h"
#include "scene/ui/button_comp.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::QuarnEcsIntegration;
using testing::ElementsAre;
using Binding = LevelTest;

/// Writes down its phases and the step that each saw, and keeps a filter for the tests.
class Probe final : public System {
public:
    void PreAwake() override { phases.emplace_back("PreAwake"); }
    void Awake() override { phases.emplace_back("Awake"); }
    void Start() override { phases.emplace_back("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }

    std::vector<std::string> phases;
    // Nothing in this class assigns it; the tests read it once the controller has been added to an
    // object.
    Filter<TransformComp> bound;

private:
    void Note(const std::string& phase) {
        // The step is noted in whole milliseconds, so 0.02 s reads as "Fixed 20" and the
        // comparison does not hang on float rounding.
        phases.push_back(phase + " " + std::to_string(Engine::RoundToInt(DTime::deltaTime * 1000)));
    }

    ENGINE_DESCRIBE(Probe, (System), bound)
};

class ProbeController final : public QuarnEcs::EasyLevelController {
public:
    // Runs while the behaviour is being added, so the tests can use the pointer as soon as
    // AddBehaviour returns. The manager owns the system.
    void AddSystems() override { probe = &manager->AddSystem<Probe>(); }
    void OnInject() override {}

    Probe* probe = nullptr;
};

TEST_F(Binding, TheControllerRunsThePhasesWithTheirOwnSteps) {
    const Probe& probe = *SceneObject::Create()->AddBehaviour<ProbeController>()->probe;
    // 50 ms hold two fixed steps of 20 ms, with 10 ms left over. The fixed phases see their own
    // step, and the two that follow see the whole frame.
    Frame(0.05F);
    EXPECT_THAT(probe.phases, ElementsAre("PreAwake", "Awake", "Start", "Fixed 20", "Fixed 20",
                                          "Update 50", "Late 50"));
}

TEST_F(Binding, FilterSearchesKeepVisitingOrder) {
    const auto controller = SceneObject::Create()->AddBehaviour<ProbeController>();
    Filter<>& filter = controller->probe->bound;
    // Nothing matches yet, and the search answers with the null entity.
    EXPECT_EQ(GetClosest(filter, Vector3(0)), Entity::Null);
    std::vector<Entity> all;
    // The first entity is 9 away in depth but at distance 0 in the plane, so the 2D and 3D
    // searches must differ. The other two tie at distance 2, which shows that the one visited
    // first wins.
    for (const Vector3& position : {Vector3(0, 0, 9), Vector3(2, 0, 0), Vector3(-2, 0, 0)}) {
        all.push_back(GameObjectEntity::CreateEntity(controller->GetWorld()));
        GetTransform(all.back())->SetPosition(position);
    }
    EXPECT_EQ(GetClosest(filter, Vector3(0)), all[1]);
    EXPECT_EQ(GetClosest(filter, Vector2(0)), all[0]);
    EXPECT_THAT(Match(filter, [&](Entity entity) { return entity != all[1]; }),
                ElementsAre(all[0], all[2]));
    // Smaller than the three matches on purpose: the call fills what fits, in visiting order, and
    // returns the number written.
    std::array<Entity, 2> two;
    EXPECT_EQ(EntitiesNonAlloc(filter, two), 2);
    EXPECT_THAT(two, ElementsAre(all[0], all[1]));
}

TEST_F(Binding, SetUpSkipsAComponentThatIsNotToBeAdded) {
    Load(
        R"("Post": {"GameObjectEntity": {}, "DestroyLaterSerialized": {"add": false}, "CamTargetLookSerialized": {}, "FollowerCameraSerialized": {}})");
    // Components stand before the hyphen and tags after it. The component with "add" set to false
    // is missing from both, while the ones authored after it are still set up.
    EXPECT_EQ(GetComponentAndTagNames(EntityOf("Post")),
              "TransformComp,CamTargetLookComp-FollowerCamTagComp");
}

/// Marks one sound default and, after it, one that cannot serve.
struct Lamp : IComponent {
    int watts = 0;

    Lamp Brighter() const { return {.watts = watts + 40}; }
    // Returns an int where a Lamp is needed, which is what makes it unfit as a default.
    static int Broken() { return 1; }

    bool operator==(const Lamp&) const = default;

    static void DescribeMore(Engine::TypeBuilder<Lamp>& type) {
        type.Mark<OnResetAttribute>("Brighter");
        type.Mark<OnResetAttribute>("Broken");
    }
    ENGINE_DESCRIBE(Lamp, (), watts, Brighter, Broken)
};

class LampSerialized final : public SerializedComponent<Lamp> {};

TEST_F(Binding, AResetSkipsAndReportsADefaultOfTheWrongType) {
    const auto lamp = SceneObject::Create()->AddBehaviour<LampSerialized>();
    lamp->component.watts = 20;
    lamp->Reset();
    // The sound default works from the current value, 20 + 40 = 60, and the failure of the second
    // one does not undo it.
    EXPECT_EQ(lamp->component.watts, 60);
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre("Lamp-Broken-Function cannot take any parameters and has to return "
                            "ComponentType struct with default values"));
}

TEST_F(Binding, ATemplateIsSetUpAtOnceInsideAnIterationThatDoesNotVisitIt) {
    const auto controller = SceneObject::Create()->AddBehaviour<ProbeController>();
    World& world = controller->GetWorld();
    engine.WriteContent("post.json", R"({"GameObjectEntity": {}})");
    const ObjectTemplate post = Engine::Content::LoadTemplate("post.json");
    // Gives the loop below exactly one entity to visit.
    GameObjectEntity::CreateEntity(world, post);
    int visits = 0;
    controller->probe->bound.ForEach([&](TransformComp&) {
        ++visits;
        // The position is read inside the callback, so the set-up cannot be put off until the
        // iteration ends. If the loop also visited what it makes, each visit would create another
        // entity and the count would not stay at 1.
        const Entity made = GameObjectEntity::CreateEntity(world, post, {1, 2, 3}, {});
        EXPECT_THAT(GetTransform(made)->Position(), IsAt(1, 2, 3));
    });
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(controller->probe->bound.NumberOfEntities(), 2);
}

TEST_F(Binding, APooledViewIsSetUpAgainWithTheListenersItHas) {
    using namespace PhysicsIntegration;
    Load();
    engine.WriteContent("bell.json", R"({"GameObjectEntity": {}, "rect": {}, "Button": {},
        "ButtonSerialized": {"buttons": ["."]}, "Animator": {}, "AnimatorSerialized": {"animator": "."},
        "TriggerSerialized2D": {}, "CollisionListenerSerialized2D": {},
        "children": {"Rim": {"BoxCollider2D": {"isTrigger": true}}}})");
    const ObjectTemplate bell = Engine::Content::LoadTemplate("bell.json");
    Entity entity;
    // The first round takes a new view; the other two destroy the entity and ask the pool again,
    // so the checks after the loop see a view that was set up three times.
    for (int use = 0; use < 3; ++use) {
        if (use > 0) {
            entity.Destroy();
            // The step lets the destruction take effect, so that the view can be waiting in the
            // pool for the next request.
            engine.Step();
        }
        entity = GameObjectEntity::CreateEntityPooled(GetWorld(), bell);
        // The same event name is registered in every round, which would throw if a listener from
        // an earlier use were still there.
        EXPECT_NO_THROW(
            entity.GetComponent<AnimatorIntegration::AnimatorComp>().ListenEvent("Ring", [] {}))
            << "the last use's listeners are gone";
    }
    const Ref<SceneObject> view = GetGameObject(entity);
    const Ref<SceneObject> rim = view->GetTransform()->Child(0)->GetSceneObject();
    // Exactly one behaviour of each kind must be present, and it must be the one that the
    // component refers to. A set-up that added its helpers again on reuse would leave three.
    EXPECT_THAT(view->GetBehaviours<UI::ButtonMono>(),
                ElementsAre(entity.GetComponent<UI::ButtonComp>().buttonMono));
    EXPECT_THAT(
        view->GetBehaviours<AnimatorListenerMono>(),
        ElementsAre(entity.GetComponent<AnimatorIntegration::AnimatorComp>().animatorListener));
    // The collider sits on the child, so the child carries a forwarder to the listener on the
    // bound object. It too must be single and point at the current one.
    const auto forwarders = rim->GetBehaviours<TriggerChildMono2D>();
    ASSERT_EQ(forwarders.size(), 1U);
    EXPECT_EQ(forwarders[0]->triggerMono, entity.GetComponent<TriggerComp2D>().triggerMono);
    const auto collisionForwarders = rim->GetBehaviours<CollisionListenerChildMono2D>();
    ASSERT_EQ(collisionForwarders.size(), 1U);
    EXPECT_EQ(collisionForwarders[0]->collisionListenerMono,
              entity.GetComponent<CollisionListenerComp2D>().listenerMono);
}

TEST_F(Binding, APoolPassesOverViewsDestroyedWhileTheyWaited) {
    Load();
    engine.WriteContent("post.json", R"({"GameObjectEntity": {}})");
    const ObjectTemplate post = Engine::Content::LoadTemplate("post.json");
    const Entity first = GameObjectEntity::CreateEntityPooled(GetWorld(), post);
    const Ref<SceneObject> view = GetGameObject(first);
    first.Destroy();
    engine.Step();
    // The view is destroyed while it waits in the pool, and the step completes that before the
    // next request.
    Engine::Destroy(view);
    engine.Step();
    const Entity second = GameObjectEntity::CreateEntityPooled(GetWorld(), post, {1, 2, 3}, {});
    // Reading the transform shows that the second entity has a live view, placed where it was
    // asked for.
    EXPECT_THAT(GetTransform(second)->Position(), IsAt(1, 2, 3));
}

TEST_F(Binding, AnInstanceThatNoLongerMatchesItsTemplateIsRefusedWhole) {
    using DestroySystems::DestroyLaterSerialized, DestroySystems::DestroyOutOfScreenSerialized;
    Load();
    engine.WriteContent("kite.json", R"({"GameObjectEntity": {}, "DestroyLaterSerialized": {}})");
    const ObjectTemplate kite = Engine::Content::LoadTemplate("kite.json");
    // The three changes are a swap, an addition and a removal. The swap leaves the number of
    // behaviours as it was, so a check by count alone would miss it.
    const std::function<void(SceneObject&)> changes[] = {
        [](SceneObject& object) {
            Engine::DestroyImmediate(object.GetBehaviour<DestroyLaterSerialized>());
            object.AddBehaviour<DestroyOutOfScreenSerialized>();
        },
        [](SceneObject& object) { object.AddBehaviour<DestroyOutOfScreenSerialized>(); },
        [](SceneObject& object) {
            Engine::DestroyImmediate(object.GetBehaviour<DestroyLaterSerialized>());
        },
    };
    GameObjectEntity::CreateEntity(GetWorld(), kite);  // the cache's buffer holds a value now
    for (const auto& change : changes) {
        const Ref<SceneObject> instance = Engine::Instantiate(kite);
        change(*instance);
        const Entity entity = GetWorld().NewEntity();
        const auto binding = instance->GetBehaviour<GameObjectEntity>();
        // Caught by hand instead of with EXPECT_THROW, because the message must also name the
        // template.
        try {
            binding->SetupEntity(GetWorld(), entity, GameObjectEntity::GetPrefabData(kite));
            ADD_FAILURE() << "it was set up";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("\"kite\""));
        }
        // The refusal has to come before the first write: the entity still has no components and
        // the binding still points to none.
        EXPECT_EQ(entity.GetArchetype(), nullptr) << "nothing was written";
        EXPECT_EQ(binding->entity, Entity::Null);
        entity.Destroy();
    }
}

TEST_F(Binding, ARefusedSetUpLeavesNoEntityObjectOrViewBehind) {
    Load();
    engine.WriteContent("kite.json", R"({"GameObjectEntity": {}, "DestroyLaterSerialized": {}})");
    const ObjectTemplate kite = Engine::Content::LoadTemplate("kite.json");
    GameObjectEntity::CreateEntity(GetWorld(), kite);  // the cache is made from the template now
    // Counted after the successful creation, so the baseline already includes its entity and
    // object.
    const int entities = GetWorld().GetNumberOfEntities();
    const std::size_t objects = Engine::FindBehaviours<GameObjectEntity>().size();
    // Changes the template itself after the cache was made from it, so each of the three ways to
    // create an entity now meets a mismatch.
    kite->AddBehaviour<DestroySystems::DestroyOutOfScreenSerialized>();

    World& world = GetWorld();
    EXPECT_THROW(GameObjectEntity::CreateEntity(world, kite), std::invalid_argument);
    EXPECT_THROW(GameObjectEntity::CreateEntityRecursive(world, kite), std::invalid_argument);
    EXPECT_THROW(GameObjectEntity::CreateEntityPooled(world, kite), std::invalid_argument);
    EXPECT_EQ(GetWorld().GetNumberOfEntities(), entities);
    // The pooled attempt leaves an inactive view behind, and the count stays equal because the
    // search does not find inactive objects.
    EXPECT_EQ(Engine::FindBehaviours<GameObjectEntity>().size(), objects);
    const auto& waiting = PoolManager::GetPool(kite).availableViews;
    // An assertion, since the next line reads the front of the list.
    ASSERT_EQ(waiting.size(), 1) << "the view went back to its pool";
    EXPECT_FALSE(waiting.front()->GetSceneObject()->ActiveSelf());
}

TEST_F(Binding, AnObjectLeadsToItsNearestBoundAncestor) {
    Load(R"("Post": {"GameObjectEntity": {}, "children": {"Nail": {}}})");
    EXPECT_EQ(QrnGetEntity(TransformOf("Nail")), EntityOf("Post"));
    // With false only the object itself is looked at, and the nail has no binding of its own.
    EXPECT_EQ(QrnGetEntity(TransformOf("Nail"), false), Entity::Null);
    // The same transform twice with a limit of 1: the first slot is resolved, and the second keeps
    // a default entity although it could have been resolved as well.
    const std::vector nails(2, TransformOf("Nail"));
    EXPECT_THAT(QrnGetEntities(nails, 1), ElementsAre(EntityOf("Post"), Entity()));
}

TEST_F(Binding, RebindingAndUnbindingLeaveTheObjects) {
    Load(R"("Old": {"GameObjectEntity": {}}, "New": {"CamTargetLookSerialized": {}})");
    const Entity entity = EntityOf("Old");
    // The new object has no binding in the scene text, so finding the entity through it shows that
    // the rebinding supplied one.
    Rebind(entity, TransformOf("New")->GetSceneObject());
    EXPECT_EQ(EntityOf("New"), entity);
    UnbindWithDependencies(entity);
    engine.Step();
    EXPECT_FALSE(entity.IsAlive());
    // Both objects must still be found by name, but stripped: the binding is gone from each, and
    // so is the serialized component on the new one.
    for (const char* name : {"Old", "New"})
        EXPECT_EQ(TransformOf(name)->GetSceneObject()->BehaviourCount(), 0) << name;
}

}  // namespace
}  // namespace Testing
