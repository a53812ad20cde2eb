/*
 * Moves a behaviour through its life: SetEnabled and End set a flag, then CatchUp compares the
 * flags with the object's state and delivers the callbacks that are due.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Engine {

void Behaviour::SetEnabled(bool value) {
    enabled = value;
    CatchUp();
}

void Behaviour::StartRoutine(Routine routine) {
    if (owner->ActiveInHierarchy()) {
        Scene::Current().StartRoutine(*this, std::move(routine));
    } else {
        LogFailure(std::logic_error("a routine cannot start on an inactive object"));
    }
}

void Behaviour::StartOnce() {
    // Cleared first, so a Start that throws is not wanted again.
    wanted.reset(StartPhase);
    Start();
}

void Behaviour::CatchUp() {
    // Asked afresh after `Awake`, which may switch off or destroy its own object.
    const auto live = [this] { return owner->ActiveInHierarchy() && !ending; };
    if (live() && !woken) {
        woken = true;
        Guard([this] { Awake(); });
    }
    if (!live()) StopAllRoutines();
    if (running == (live() && enabled)) return;
    // Flipped before the callback, so an OnEnable that calls SetEnabled(false) gets its OnDisable
    // at once.
    running = !running;
    if (running) Scene::Current().Enlist(*this);
    Guard([this] { running ? OnEnable() : OnDisable(); });
}

void Behaviour::End() {
    if (ending) return;
    ending = true;
    // With the flag set, CatchUp can only wind down: no Awake, and OnDisable if it was running.
    CatchUp();
    if (woken) Guard([this] { OnDestroy(); });
}

void Behaviour::LogFailure(const std::exception& error) const {
    Log::Error(type->name + " on \"" + owner->Name() + "\": " + error.what());
}

}  // namespace Engine
