#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace QuarnLib::Coroutines {

/// The body of a routine: a coroutine that does nothing until its first step. It yields another
/// sequence to wait for that one's end, or any plain value to wait one pass:
///
///     Sequence LevelEndSystem::ShowPopupAfter(float delay) {
///         co_yield Wait::Seconds(delay);
///         ShowPopup();
///     }
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Sequence sequence);
        std::suspend_always yield_value(std::any value);
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::unique_ptr<Sequence> nested;
        std::any plainValue;
        std::exception_ptr failure;
    };

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence();

    /// Runs to the next yield and answers true, or to the end and answers false from then on. An
    /// exception from the body passes to the caller and ends the sequence.
    bool Step();

    // What was yielded last: one of the two, or before the first step neither.
    Sequence* Nested() const { return handle.promise().nested.get(); }
    const std::any& PlainValue() const { return handle.promise().plainValue; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Sequence(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace QuarnLib::Coroutines
