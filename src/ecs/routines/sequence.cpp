/*
 * Resumes a coroutine one step at a time and keeps what it last yielded, either a nested sequence
 * or a plain value.
 */
#include "ecs/routines/sequence.h"

namespace QuarnLib::Coroutines {

std::suspend_always Sequence::promise_type::yield_value(Sequence sequence) {
    nested = std::make_unique<Sequence>(std::move(sequence));
    plainValue.reset();
    return {};
}

std::suspend_always Sequence::promise_type::yield_value(std::any value) {
    nested.reset();
    plainValue = std::move(value);
    return {};
}

Sequence::~Sequence() {
    if (handle) handle.destroy();
}

bool Sequence::Step() {
    // Resuming a finished coroutine is undefined behaviour.
    if (handle.done()) return false;
    handle.resume();
    // Passes an exception stored in the promise on to whoever steps the sequence.
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    return !handle.done();
}

}  // namespace QuarnLib::Coroutines
