#pragma once

#include <list>

#include "engine/core/run_local.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Owns every scene object of the run, and gives the frame loop its steps over them.
class Scene {
public:
    static Scene& Current() { return RunLocal<Scene>(); }

    const std::vector<Ref<Transform>>& Roots() const { return roots; }

    /// Brings a tree from outside into the scene, with its local pose, and wakes it.
    void Admit(Ref<SceneObject> root, Ref<Transform> parent = nullptr);
    /// Brings in several trees as roots; all are active and can be found before the first wakes.
    void Admit(std::span<const Ref<SceneObject>> trees);

    /// Destroys every tree of the scene but the kept ones.
    void Unload();
    /// Destroys the kept trees and the templates too. Due before the run's facilities are dropped.
    void Clear();

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void StepRoutines();
    void RunLateUpdates();
    /// Carries out the destructions asked for and frees memory. Never from inside a callback.
    void FlushDestructions();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    void DestroyLater(Ref<Object> objectOrBehaviour);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Behaviour& behaviour);

private:
    friend class Behaviour;
    friend class SceneObject;
    friend class Transform;

    struct RunningRoutine {
        Ref<Behaviour> behaviour;
        unsigned epoch;
        Routine routine;
        bool finished = false;

        bool IsLive() const { return !finished && behaviour && behaviour->routineEpoch == epoch; }
        void Step();
    };

    Ref<SceneObject> Own(std::unique_ptr<SceneObject> object);
    void MakeRoot(SceneObject& object);
    void Enlist(Behaviour& behaviour);
    void RunPhase(Behaviour::Phase phase, void (Behaviour::*callback)());
    void StartRoutine(Behaviour& behaviour, Routine routine);
    void Notify(void (Behaviour::*callback)(bool), bool value);
    void DestroyTrees(const std::vector<Ref<Transform>>& trees, bool spareKept);
    void Bury(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> objects;  ///< by slot
    std::vector<Ref<Transform>> roots;
    std::vector<Ref<Transform>> templateRoots;
    std::array<std::vector<Ref<Behaviour>>, Behaviour::PhaseCount> phases;
    std::vector<Ref<Behaviour>> catchingUp;  ///< a stack, shared by nested activations
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::list<RunningRoutine> routines;
};

/// Every `T` on an active object of the scene, in hierarchy order.
template <class T>
std::vector<Ref<T>> FindBehaviours() {
    std::vector<Ref<T>> found;
    for (const Ref<Transform> root : Scene::Current().Roots()) {
        if (!root->GetSceneObject()->ActiveSelf()) continue;
        const auto inTree = root->GetSceneObject()->GetBehavioursInChildren<T>();
        found.insert(found.end(), inTree.begin(), inTree.end());
    }
    return found;
}

/// The first of them, or null.
template <class T>
Ref<T> FindBehaviour() {
    const auto found = FindBehaviours<T>();
    return found.empty() ? nullptr : found.front();
}

/// The first active object of the scene with that name, or null.
Ref<SceneObject> FindObject(std::string_view name);

}  // namespace Engine
