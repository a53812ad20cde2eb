#pragma once

#include <bitset>
#include <exception>

#include "engine/core/ref.h"
#include "engine/reflect/describe.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

namespace Engine {

class SceneObject;

/// A piece of logic or data attached to a scene object. It wakes the first time its object is
/// active in the hierarchy; content and cloning have set its described fields by then.
class Behaviour : public Object {
public:
    Ref<SceneObject> GetSceneObject() const { return ownerRef; }
    Ref<Transform> GetTransform() const { return ownerTransform; }
    const TypeInfo& Type() const { return *type; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }

    /// Runs the routine up to its first pause at once, and from then on after each frame's
    /// `Update`. Routines end when their object is switched off or their behaviour destroyed.
    void StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Runs one of this behaviour's callbacks; an exception is logged and goes no further.
    template <class Callback>
    void Guard(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            LogFailure(error);
        }
    }

    // Authoring-time hooks; see authoring.h.
    virtual void Reset() {}
    virtual void OnValidate() {}
    virtual void OnDrawGizmos() {}

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a behaviour that has woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// The object was put on another layer while this behaviour was running.
    virtual void OnLayerChanged() {}

private:
    friend class Scene;
    friend class SceneObject;

    enum Phase { StartPhase, FixedUpdatePhase, UpdatePhase, LateUpdatePhase, PhaseCount };

    // A phase that is not overridden signs off at its first call, and costs nothing after it.
    virtual void FixedUpdate() { wanted.reset(FixedUpdatePhase); }
    virtual void Update() { wanted.reset(UpdatePhase); }
    virtual void LateUpdate() { wanted.reset(LateUpdatePhase); }

    void StartOnce();
    /// Delivers whichever of `Awake`, `OnEnable` and `OnDisable` is due.
    void CatchUp();
    void End();
    void LogFailure(const std::exception& error) const;

    SceneObject* owner = nullptr;
    Ref<SceneObject> ownerRef;  ///< kept ready, to spare every caller a visit to the owner
    Ref<Transform> ownerTransform;
    const TypeInfo* type = nullptr;
    bool enabled = true;
    bool woken = false;
    bool running = false;
    bool ending = false;
    std::bitset<PhaseCount> wanted = std::bitset<PhaseCount>().set();
    std::bitset<PhaseCount> listed;
    unsigned routineEpoch = 0;

    ENGINE_DESCRIBE(Behaviour, (), enabled)
};

}  // namespace Engine
