/*
 * Keeps the scene's objects, wakes trees, calls behaviours phase by phase and takes everything
 * down again. A new object starts among `templateRoots` and reaches `roots` through `Admit`;
 * behaviours enter the phase lists through `Enlist`, and `RunPhase` drops those no longer due.
 * Destruction has two stages: `DestroyNow` ends and retires things and moves them to `graveyard`,
 * and `FlushDestructions` later frees them, so a callback can outlast its own object's end.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <cassert>

namespace Engine {

Ref<SceneObject> Scene::Own(std::unique_ptr<SceneObject> object) {
    const std::size_t slot = object->Id().slot;
    // Slots index the vector directly: slot 5 with 3 entries grows it to 6 and leaves nulls
    // between.
    if (slot >= objects.size()) objects.resize(slot + 1);
    templateRoots.push_back(object->GetTransform());
    objects[slot] = std::move(object);
    return objects[slot].get();
}

// List and flag must change together, because `Transform::Siblings` picks the list by
// `outsideScene`.
void Scene::MakeRoot(SceneObject& object) {
    assert(object.outsideScene && !object.transform->parent);
    std::erase(templateRoots, object.GetTransform());
    roots.push_back(object.GetTransform());
    object.outsideScene = false;
}

void Scene::Admit(Ref<SceneObject> root, Ref<Transform> parent) {
    MakeRoot(*root);
    if (parent) {
        // `SetParent` refreshes the activity itself, but returns early for an unchanged parent, so
        // a tree that stays a root needs the direct call below.
        root->transform->SetParent(parent, false);
    } else {
        root->RefreshActivity();
    }
}

void Scene::Admit(std::span<const Ref<SceneObject>> trees) {
    std::vector<Ref<Behaviour>> sleepers;
    for (const Ref<SceneObject> root : trees) {
        MakeRoot(*root);
        root->UpdateActiveFlags();
        root->CollectBehaviours(sleepers);
    }
    for (const Ref<Behaviour> behaviour : sleepers) {
        if (behaviour) behaviour->CatchUp();
    }
}

void Scene::Unload() {
    DestroyTrees(roots, true);
}

void Scene::Clear() {
    Unload();
    DestroyTrees(roots, false);
    DestroyTrees(templateRoots, false);
}

// `trees` refers to a live member list, so each round sees roots added since the last. The inner
// loop only queues, as destroying there would change the list it walks.
void Scene::DestroyTrees(const std::vector<Ref<Transform>>& trees, bool spareKept) {
    const auto goes = [&](Ref<Transform> root) { return !(spareKept && root->owner->kept); };
    // In rounds, for what is created from inside `OnDestroy`.
    do {
        for (const Ref<Transform> root : trees) {
            if (goes(root)) DestroyLater(root->GetSceneObject());
        }
        FlushDestructions();
    } while (std::ranges::any_of(trees, goes));
}

void Scene::Enlist(Behaviour& behaviour) {
    for (std::size_t phase = 0; phase < phases.size(); ++phase) {
        // `listed` prevents duplicates: a behaviour switched off and on again before the list is
        // pruned still has its entry.
        if (behaviour.wanted[phase] && !behaviour.listed[phase]) {
            behaviour.listed.set(phase);
            phases[phase].emplace_back(&behaviour);
        }
    }
}

void Scene::RunPhase(Behaviour::Phase phase, void (Behaviour::*callback)()) {
    auto& list = phases[phase];
    const auto due = [phase](Ref<Behaviour> behaviour) {
        return behaviour && behaviour->running && behaviour->wanted[phase];
    };
    // By index: callbacks enlist more behaviours.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!due(list[i])) continue;
        Behaviour& behaviour = *list[i];
        // A behaviour that still wants its start gets no other phase callback, but keeps its place
        // in the list.
        const bool started = !behaviour.wanted[Behaviour::StartPhase];
        if (started || phase == Behaviour::StartPhase)
            behaviour.Guard([&] { (behaviour.*callback)(); });
    }
    // Entries are judged again after the callbacks. Clearing `listed` along with the removal lets
    // `Enlist` add the behaviour again.
    std::erase_if(list, [&](Ref<Behaviour> behaviour) {
        if (behaviour) behaviour->listed[phase] = due(behaviour);
        return !due(behaviour);
    });
}

void Scene::RunStarts() {
    RunPhase(Behaviour::StartPhase, &Behaviour::StartOnce);
}
void Scene::RunFixedUpdates() {
    RunPhase(Behaviour::FixedUpdatePhase, &Behaviour::FixedUpdate);
}
void Scene::RunUpdates() {
    RunPhase(Behaviour::UpdatePhase, &Behaviour::Update);
}
void Scene::RunLateUpdates() {
    RunPhase(Behaviour::LateUpdatePhase, &Behaviour::LateUpdate);
}

void Scene::RunningRoutine::Step() {
    if (!IsLive()) return;
    finished = true;  // stays so if the step throws
    behaviour->Guard([this] { finished = !routine.Step(); });
}

void Scene::StartRoutine(Behaviour& behaviour, Routine routine) {
    // The epoch ties a routine to its start: one stored with 3 is dead once the behaviour is at 4.
    // A list keeps its elements in place, so a step may start further routines.
    routines.push_back({&behaviour, behaviour.routineEpoch, std::move(routine)});
    routines.back().Step();
}

void Scene::StepRoutines() {
    for (RunningRoutine& routine : routines) routine.Step();
}

void Scene::NotifyPause(bool paused) {
    Notify(&Behaviour::OnApplicationPause, paused);
}
void Scene::NotifyFocus(bool focused) {
    Notify(&Behaviour::OnApplicationFocus, focused);
}

void Scene::Notify(void (Behaviour::*callback)(bool), bool value) {
    for (const Ref<Behaviour> behaviour : FindBehaviours<Behaviour>()) {
        if (behaviour) behaviour->Guard([&] { ((*behaviour).*callback)(value); });
    }
}

void Scene::DestroyLater(Ref<Object> objectOrBehaviour) {
    if (objectOrBehaviour) doomed.push_back(objectOrBehaviour);
}

void Scene::FlushDestructions() {
    // By index: `OnDestroy` may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // An entry is an object or a behaviour, so at most one cast finds something. A thing
        // doomed twice is null the second time.
        DestroyImmediate(doomed[i].As<SceneObject>());
        DestroyImmediate(doomed[i].As<Behaviour>());
    }
    doomed.clear();
    // Routines go first: their locals may still point into their behaviours.
    routines.remove_if([](const RunningRoutine& routine) { return !routine.IsLive(); });
    graveyard.clear();
}

void Scene::DestroyNow(SceneObject& object) {
    if (std::exchange(object.ending, true)) return;
    // Burying the object empties this `Ref` and so ends the loop below, also when a callback
    // destroys an ancestor and this object with it.
    const Ref<SceneObject> root = &object;
    // In rounds, for behaviours that are added to the tree while it ends.
    for (std::vector<Ref<Behaviour>> living; root; living.clear()) {
        object.CollectBehaviours(living);
        std::erase_if(living, [](Ref<Behaviour> behaviour) { return behaviour->ending; });
        // With three behaviours, round one ends them; if one adds a fourth, round two ends that,
        // and round three finds none and buries the tree.
        if (living.empty()) {
            std::erase(object.transform->Siblings(), object.GetTransform());
            for (const Ref<SceneObject> member : object.Tree()) Bury(*member);
        }
        for (const Ref<Behaviour> behaviour : living) {
            if (behaviour) behaviour->End();
        }
    }
}

void Scene::DestroyNow(Behaviour& behaviour) {
    if (behaviour.ending) return;
    behaviour.End();
    behaviour.Retire();
    auto& siblings = behaviour.owner->behaviours;
    // Looked up only after `End`, whose callbacks may have changed the vector.
    const auto place = std::ranges::find(siblings, &behaviour, &std::unique_ptr<Behaviour>::get);
    graveyard.push_back(std::move(*place));
    siblings.erase(place);
    behaviour.owner->lastSearch = {};
}

void Scene::Bury(SceneObject& object) {
    for (const auto& behaviour : object.behaviours) behaviour->Retire();
    object.activeSelf = object.activeInHierarchy = false;
    object.transform->children.clear();
    object.transform->Retire();
    object.Retire();
    graveyard.push_back(std::move(objects[object.Id().slot]));
}

Ref<SceneObject> FindObject(std::string_view name) {
    for (const Ref<Transform> root : Scene::Current().Roots()) {
        for (const Ref<SceneObject> object : root->GetSceneObject()->Tree(Inactive::Skip)) {
            // `Tree` does not filter the object it starts from, so an inactive root is rejected
            // here.
            if (object->ActiveInHierarchy() && object->Name() == name) return object;
        }
    }
    return nullptr;
}

}  // namespace Engine
