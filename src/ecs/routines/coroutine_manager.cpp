/*
 * Runs routines whose state is shared between the manager's list and the callers' handles.
 * `Update` walks the list by index, and stopping a routine corrects that index, because a step may
 * change the list under the walk.
 */
#include "ecs/routines/coroutine_manager.h"

#include <algorithm>

namespace QuarnLib::Coroutines {
namespace {

/// Steps the innermost sequence, and each outer one whose inner one has just ended.
bool Advance(Sequence& sequence, const bool& running) {
    // The outer sequence waits while the inner one goes on, and steps in the same pass once it
    // ends. `running` is a reference because the inner step may stop the routine.
    if (Sequence* nested = sequence.Nested(); nested && Advance(*nested, running)) return true;
    return running && sequence.Step();
}

}  // namespace

Routine CoroutineManager::StartCoroutine(Sequence sequence) {
    Routine routine;
    routine.state = std::make_shared<Routine::State>(Routine::State{std::move(sequence), this});
    routines.push_back(routine);
    return routine;
}

void CoroutineManager::StopCoroutine(const Routine& routine) {
    const auto found = std::ranges::find(routines, routine.state, &Routine::state);
    if (found == routines.end()) return;
    found->state->running = false;
    // With A, B and C in the list and B stepping, the index is 2. Stopping A or B moves C to 1, so
    // the index must follow or C would miss its turn.
    if (found - routines.begin() < nextInPass) --nextInPass;
    routines.erase(found);
}

void CoroutineManager::StopAll() {
    for (const Routine& routine : routines) routine.state->running = false;
    routines.clear();
    nextInPass = 0;
}

void CoroutineManager::Update() {
    nextInPass = 0;
    while (nextInPass < Count()) {
        // The copy keeps alive a routine that stops itself.
        const Routine routine = routines[nextInPass++];
        if (!Advance(routine.state->routine, routine.state->running)) StopCoroutine(routine);
    }
}

void RoutineExtensions::Stop(const Routine& routine) {
    // A manager clears `running` when it is destroyed, so this check also keeps its dangling
    // pointer from being used.
    if (IsRunning(routine)) routine.state->coroutineManager->StopCoroutine(routine);
}

bool RoutineExtensions::IsRunning(const Routine& routine) {
    return routine.state && routine.state->running;
}

}  // namespace QuarnLib::Coroutines
