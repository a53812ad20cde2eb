/*
 * Drives the scene by hand and checks callback order, object lifetime, cloning, routines and
 * transforms. A Witness on an object writes its callbacks to the run's Journal and may set off a
 * reaction stored there; tests read and empty the list with Calls. Frame plays one engine frame of
 * 0.1 seconds. After each test the fixture clears the scene and demands that no object is left and
 * no error logged, so a test that provokes an error must clear the log itself.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/instantiate.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> calls;
    std::map<std::string, std::function<void()>> reactions;
};

/// Writes each callback into the journal as "object.Callback", and runs the reaction to it.
struct Witness : Behaviour {
    void Note(const std::string& what) {
        auto& journal = RunLocal<Journal>();
        const std::string call = GetSceneObject()->Name() + "." + what;
        journal.calls.push_back(call);
        // Taking the reaction out of the map before it runs makes it fire once and lets it change
        // the map. The call is noted first, so it precedes whatever the reaction causes.
        if (auto reaction = journal.reactions.extract(call)) reaction.mapped()();
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    Routine Inner() {
        co_yield WaitForSeconds{0.25F};
        Note("waited");
    }
    Routine Outer() {
        Note("began");
        co_yield Inner();
        co_yield NextFrame{};
        Note("ended");
    }
};

struct Link {
    Ref<Transform> target;
    ENGINE_DESCRIBE(Link, (), target)
};

// Holds references within a vector, behind a shared pointer and directly, so a clone has to find
// each kind.
struct Linker : Behaviour {
    std::vector<Link> links;
    std::shared_ptr<Link> shared;
    Ref<Witness> witness;
    ENGINE_DESCRIBE(Linker, (Behaviour), links, shared, witness)
};

class SceneGraph : public testing::Test {
protected:
    // The order counts: clearing the scene still calls OnDestroy, which writes to the journal, so
    // the run locals go last.
    ~SceneGraph() override {
        scene.Clear();
        EXPECT_EQ(Object::Count(), 0);
        EXPECT_THAT(log.Errors(), IsEmpty());
        DropRunLocals();
    }

    static Ref<SceneObject> Watched(const std::string& name, Ref<SceneObject> parent = nullptr) {
        const auto object = SceneObject::Create(name, parent ? parent->GetTransform() : nullptr);
        object->AddBehaviour<Witness>();
        return object;
    }

    // Starts come before updates, so a new object gets both in its first frame. Destructions come
    // last, so an object already given to Destroy is updated once more.
    void Frame() {
        Time::BeginFrame(0.1F);
        scene.RunStarts();
        scene.RunUpdates();
        scene.StepRoutines();
        scene.FlushDestructions();
    }

    std::vector<std::string> Calls() { return std::exchange(journal.calls, {}); }

    LogCapture log;
    Scene& scene = Scene::Current();
    Journal& journal = RunLocal<Journal>();
};

TEST_F(SceneGraph, ATreeLivesThroughItsCallbacksInHierarchyOrder) {
    const auto original = SceneObject::CreateTemplate("a");
    Watched("b", original);
    // Added after b's Witness, yet a is called first: the tree gives the order, not the time of
    // adding.
    original->AddBehaviour<Witness>();
    Watched("off", original)->SetActive(false);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_FALSE(FindBehaviour<Witness>());

    const auto copy = Instantiate(original);
    EXPECT_THAT(Calls(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));
    copy->SetActive(false);
    Frame();
    copy->SetActive(true);
    EXPECT_THAT(Calls(), ElementsAre("a.OnDisable", "b.OnDisable", "a.OnEnable", "b.OnEnable"));
    Destroy(copy);
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("a.Update", "b.Update", "a.OnDisable", "a.OnDestroy",
                                     "b.OnDisable", "b.OnDestroy"));
}

TEST_F(SceneGraph, AStaleReferenceIsNullAndNeverTheSlotsNextOccupant) {
    const auto stale = SceneObject::Create("first");
    DestroyImmediate(stale);
    const auto next = SceneObject::Create("next");
    // Without a reused slot, the checks below would say nothing about its next occupant.
    ASSERT_EQ(next.Id().slot, stale.Id().slot);
    EXPECT_EQ(stale, nullptr);
    EXPECT_NE(stale, next);
    EXPECT_THROW(stale->Name(), NullReferenceError);
}

TEST_F(SceneGraph, ACallbackMayDestroyAndCreate) {
    const auto a = Watched("a");
    Watched("child", a);
    const auto b = Watched("b");
    Frame();
    Calls();
    // The update of a destroys it. Its OnDestroy copies b while b still lives, and then the
    // child's destroys b. So a's is the only update in this frame, and the copy begins in the
    // next.
    journal.reactions["a.Update"] = [&] { DestroyImmediate(a); };
    journal.reactions["a.OnDestroy"] = [&] { Instantiate(b)->SetName("copy"); };
    journal.reactions["child.OnDestroy"] = [&] { DestroyImmediate(b); };
    Frame();
    EXPECT_FALSE(a || b);
    EXPECT_THAT(Calls(), testing::Contains(testing::EndsWith("Update")).Times(1));
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("copy.Start", "copy.Update"));
}

TEST_F(SceneGraph, AnExceptionIsLoggedAndTheFrameGoesOn) {
    Watched("a");
    Watched("b");
    journal.reactions["a.Update"] = [] { throw std::runtime_error("broken"); };
    Frame();
    EXPECT_EQ(Calls().back(), "b.Update");
    EXPECT_THAT(log.Errors(), ElementsAre("Witness on \"a\": broken"));
    log.Clear();
}

TEST_F(SceneGraph, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
    const auto outside = SceneObject::Create("outside")->GetTransform();
    const auto original = SceneObject::CreateTemplate("root");
    const auto child = Watched("child", original);
    const auto linker = original->AddBehaviour<Linker>();
    linker->links = {{child->GetTransform()}, {outside}};
    linker->shared = std::make_shared<Link>(linker->links[0]);
    linker->witness = child->GetBehaviour<Witness>();

    const auto copy = Instantiate(original)->GetBehaviour<Linker>();
    const auto copiedChild = copy->GetTransform()->Find("child");
    EXPECT_EQ(copy->links[0].target, copiedChild);
    EXPECT_EQ(copy->links[1].target, outside);
    EXPECT_EQ(copy->shared->target, copiedChild);
    EXPECT_EQ(copy->witness->GetTransform(), copiedChild);
    // The clone has a Link of its own: remapping it left the original's pointing at the original
    // child.
    EXPECT_EQ(linker->shared->target, child->GetTransform());
}

TEST_F(SceneGraph, OnlyKeptTreesSurviveAnUnload) {
    const auto kept = Watched("kept");
    // Asked of the child, this keeps the whole tree, root included.
    Watched("child", kept)->KeepAcrossLoads();
    Watched("gone");
    // An object created while the scene unloads has to go as well.
    journal.reactions["gone.OnDestroy"] = [] { Watched("straggler"); };
    scene.Unload();
    EXPECT_THAT(scene.Roots(), ElementsAre(kept->GetTransform()));
    EXPECT_TRUE(FindObject("child"));
}

TEST_F(SceneGraph, RoutinesWaitForFramesAndSecondsAndEndWithTheirObject) {
    const auto witness = Watched("a")->GetBehaviour<Witness>();
    // While disabled, the witness gets no Start or Update to clutter the journal, but its routines
    // still run.
    witness->SetEnabled(false);
    Calls();
    witness->StartRoutine(witness->Outer());
    // Outer runs up to its first wait within StartRoutine. The 0.25 seconds are over in the third
    // frame, at 0.3, and NextFrame puts the end into the fourth.
    const std::vector<std::string> expected[] = {{"a.began"}, {}, {"a.waited"}, {"a.ended"}};
    for (const auto& calls : expected) {
        Frame();
        EXPECT_EQ(Calls(), calls);
    }

    witness->StartRoutine(witness->Outer());
    witness->GetSceneObject()->SetActive(false);
    witness->GetSceneObject()->SetActive(true);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_THAT(Calls(), ElementsAre("a.began"));
}

TEST_F(SceneGraph, WorldPosesFollowTheParentAndSurviveReparenting) {
    const auto parent = SceneObject::Create()->GetTransform();
    const auto child = SceneObject::Create("", parent)->GetTransform();
    child->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(child->Position(), Vector3(1, 0, 0));
    parent->SetPositionAndRotation({5, 0, 0}, Euler(0, 0, 90));
    parent->SetLocalScale({-2, 1, 1});
    // Scaling turns (1, 0, 0) into (-2, 0, 0), the quarter turn makes that (0, -2, 0), and the
    // parent's position adds 5 to x.
    EXPECT_TRUE(Approximately(child->Position(), {5, -2, 0}));
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);

    child->SetParent(nullptr);
    EXPECT_TRUE(Approximately(child->LocalPosition(), {5, -2, 0}));
    EXPECT_EQ(child->LocalScale(), Vector3(-2, 1, 1));
    parent->SetLocalScale(Vector3(0));
    // A scale of 0 cannot be inverted; the answer is zero, not an infinite or undefined number.
    EXPECT_EQ(parent->InverseTransformPoint({1, 2, 3}), Vector3(0));
}

TEST_F(SceneGraph, ARepeatedSearchSeesBehavioursComeAndGo) {
    const Ref<SceneObject> object = SceneObject::Create("a");
    // Finding nothing here must not hide the Witness added next.
    EXPECT_FALSE(object->GetBehaviour<Witness>());
    const Ref<Witness> first = object->AddBehaviour<Witness>();
    const Ref<Witness> second = object->AddBehaviour<Witness>();
    EXPECT_EQ(object->GetBehaviour<Witness>(), first);

    // This searches while the first Witness is being destroyed, and what it finds must not be
    // handed out afterwards.
    RunLocal<Journal>().reactions["a.OnDestroy"] = [object] { object->GetBehaviour<Witness>(); };
    DestroyImmediate(Ref<Behaviour>(first));
    EXPECT_EQ(object->GetBehaviour<Witness>(), second);
}

}  // namespace
}  // namespace Engine
