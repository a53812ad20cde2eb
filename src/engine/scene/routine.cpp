/*
 * Lets a coroutine wait by recording when it is due; Step resumes it once that frame and time have
 * come and no inner routine is still going.
 */
#include "engine/scene/routine.h"

#include <utility>

#include "engine/core/time.h"

namespace Engine {

std::suspend_always Routine::promise_type::yield_value(WaitForSeconds wait) {
    // Makes even a wait of zero seconds last until the next frame.
    dueFrame = Time::FrameCount() + 1;
    dueTime = Time::Now() + wait.seconds;
    return {};
}

Routine::promise_type::InnerWait Routine::promise_type::yield_value(Routine routine) {
    // A routine that ends within this first step is not stored, so the outer one goes on without a
    // pause.
    if (routine.Step()) inner = std::make_unique<Routine>(std::move(routine));
    return {{}, inner == nullptr};
}

Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Step() {
    if (!handle || handle.done()) return false;
    promise_type& state = handle.promise();
    if (Time::FrameCount() < state.dueFrame || Time::Now() < state.dueTime) return true;
    if (state.inner && state.inner->Step()) return true;
    // Cleared before resuming, because yield_value takes a null inner to mean finished.
    state.inner.reset();
    handle.resume();
    return !handle.done();
}

}  // namespace Engine
