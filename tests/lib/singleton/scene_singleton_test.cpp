/*
 * Checks how a scene singleton is found, loaded or created on demand, what is logged when that
 * fails, and how long the instance lives. Keeper hands out its attribute from a static member, so
 * one type can stand for many configurations. Each test that asks for a Keeper sets that member
 * first, because the value outlives the test that wrote it. The fake resources written through the
 * engine decide whether loading succeeds.
 */
#include "lib/singleton/scene_singleton.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace {

using namespace Engine;
using QuarnLib::Core::SceneSingleton, QuarnLib::Core::SceneSingletonAttribute;
using testing::ElementsAre, testing::HasSubstr;
using enum SceneSingletonAttribute::Type;

struct Keeper : SceneSingleton<Keeper> {
    // The flag after the kind sets the lifetime: with true the instance goes with its scene, with
    // false it survives the unload.
    static inline SceneSingletonAttribute attribute{ExistsInScene, true};
    static SceneSingletonAttribute SingletonAttribute() { return attribute; }

    void OnAwake() override { ++wakes; }
    int wakes = 0;
};

// Replaces Awake itself, so being added to an object does not yet make it the known instance.
struct OwnWaker : SceneSingleton<OwnWaker> {
    static SceneSingletonAttribute SingletonAttribute() { return {ExistsInScene, false}; }
    void Awake() override {}
};

// Supplies no attribute, so asking for an instance gives null and one error that ends with the
// type's name.
struct Unmarked : SceneSingleton<Unmarked> {};

class Singleton : public Testing::EngineTest {
protected:
    Singleton() { engine.Register<Keeper>(); }
};

TEST_F(Singleton, FallsThroughItsKindsSilently) {
    engine.WriteContent("resources/Broken.json", R"({"NoSuchBehaviour": {}})");
    // No object in the scene holds a Keeper and none of these paths yields one, so each pass ends
    // at the last kind, which makes a new object.
    for (const char* path : {"", "Missing", "Broken"}) {
        SCOPED_TRACE(path);
        Keeper::attribute = {
            {ExistsInScene, LoadedFromResources, CreateOnNewGameObject}, true, path};
        EXPECT_FALSE(Keeper::InstanceExists());
        const Ref<Keeper> keeper = Keeper::Instance();
        EXPECT_EQ(keeper->GetSceneObject()->Name(), "Keeper Singleton");
        // Asking again must return the same object and not wake it a second time.
        EXPECT_EQ(Keeper::Instance(), keeper);
        EXPECT_EQ(keeper->wakes, 1);
        // Kinds that fail before the last one leave no error behind.
        EXPECT_THAT(engine.TakeErrors(), testing::IsEmpty());
        // Destroyed at once, so that the next path starts without an instance.
        DestroyImmediate(keeper->GetSceneObject());
    }
}

TEST_F(Singleton, LogsWhyItsLastKindFailed) {
    engine.WriteContent("resources/Bare.json", "{}");
    // Each case lists a single kind, which is therefore also the last one, and its failure is
    // logged.
    const std::pair<SceneSingletonAttribute, std::string> cases[] = {
        {{ExistsInScene, true},
         "Cannot find an object with a Keeper .  Please add one to the scene."},
        {{LoadedFromResources, true, ""}, "not a valid resource location"},
        {{LoadedFromResources, true, "Missing"},
         "from folder Resources/Missing.  Please add a prefab"},
        {{LoadedFromResources, true, "Bare"}, "Failed to load prefab with Keeper component"}};
    for (const auto& [attribute, message] : cases) {
        Keeper::attribute = attribute;
        EXPECT_FALSE(Keeper::Instance());
        EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr(message)));
    }
    EXPECT_FALSE(Unmarked::Instance());
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(testing::EndsWith("Unmarked")));
}

TEST_F(Singleton, GoesWithItsSceneAndIsMadeAnewFromItsResource) {
    engine.WriteContent("resources/Keep.json", R"({"Keeper": {}})");
    Keeper::attribute = {LoadedFromResources, true, "Keep"};
    Keeper::TouchInstance();
    ASSERT_TRUE(Keeper::InstanceExists());
    Scene::Current().Unload();
    EXPECT_FALSE(Keeper::InstanceExists());
    // The count is 1 and not 2 because this is a fresh object from the resource, not the old one
    // woken again.
    EXPECT_EQ(Keeper::Instance()->wakes, 1);
}

TEST_F(Singleton, AKeptInstanceOutlastsItsSceneAndRemovesLaterCopies) {
    Keeper::attribute = {ExistsInScene, false};
    const Ref<Keeper> first = SceneObject::Create()->AddBehaviour<Keeper>();
    Scene::Current().Unload();

    const Ref<SceneObject> copy = SceneObject::Create();
    // The copy is turned away before OnAwake runs, but its object lasts until the next step.
    EXPECT_EQ(copy->AddBehaviour<Keeper>()->wakes, 0);
    engine.Step();
    EXPECT_FALSE(copy);
    ASSERT_TRUE(first);
    EXPECT_EQ(Keeper::Instance(), first);
}

TEST_F(Singleton, OneWithItsOwnAwakeIsAdoptedWhenAskedFor) {
    const Ref<OwnWaker> waker = SceneObject::Create()->AddBehaviour<OwnWaker>();
    EXPECT_FALSE(OwnWaker::InstanceExists());
    EXPECT_EQ(OwnWaker::Instance(), waker);
    Scene::Current().Unload();
    // Adoption through Instance() also applies the false flag, so the object outlasts the unload.
    EXPECT_TRUE(waker);
}

}  // namespace
