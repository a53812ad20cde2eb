#pragma once

#include "ecs/routines/coroutine_manager.h"
#include "ecs/systems/event_manager.h"
#include "engine/reflect/describe.h"

namespace Quarn::Ecs {

class SystemManager;
class World;

/// Base of all systems. A system overrides the phases it needs, and describes the fields that its
/// manager is to fill: its filters, and its pointers and references to shared objects.
///
///     class FallSystem : public System {
///         void Update() override {
///             const float gain = settings->gravity * DTime::deltaTime;
///             drops.ForEach([&](DropComp& drop) { drop.speed += gain; });
///         }
///
///         Filter<DropComp> drops = Filter<DropComp>().ExcludeTag<FrozenTag>();
///         std::shared_ptr<LevelSettings> settings;
///         ENGINE_DESCRIBE(FallSystem, (System), drops, settings)
///     };
class System {
public:
    using Routine = ::QuarnLib::Coroutines::Routine;
    using Sequence = ::QuarnLib::Coroutines::Sequence;

    virtual ~System() = default;

    /// The place to set component hooks: no entity exists yet.
    virtual void PreAwake() {}
    virtual void Awake() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void PreUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

    // Routines are stepped after the `Update` pass, in the frames in which this system runs.
    Routine StartCoroutine(Sequence routine);
    void StopCoroutine(const Routine& routine) { coroutineManager.StopCoroutine(routine); }
    void StopAllCoroutines() { coroutineManager.StopAll(); }

    /// All systems see the event from the start of the next update phase until the one after.
    template <EventType T>
    void SendEvent(T e) {
        Events().SendEvent(std::move(e));
    }
    template <EventType T>
    EventSequence<T> ListenEvent() const {
        return Events().ListenEvent<T>();
    }
    template <EventType T>
    bool HasEvent() const {
        return Events().HasEvent<T>();
    }
    template <EventType T>
    void ConsumeEvent() {
        Events().ConsumeEvent<T>();
    }

    World* world = nullptr;            ///< set when the system is added to a manager
    SystemManager* manager = nullptr;  ///< likewise
    ::QuarnLib::Coroutines::CoroutineManager coroutineManager;
    bool active = true;  ///< while false, the system gets no phase but `OnDestroy`

protected:
    System() = default;

private:
    EventManager& Events() const;

    ENGINE_DESCRIBE(System, (), active)
};

}  // namespace Quarn::Ecs
