#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>

namespace Engine {

struct NextFrame {};

struct WaitForSeconds {
    float seconds = 0;
};

/// A coroutine that a behaviour runs across frames. It pauses with `co_yield NextFrame{}` or
/// `co_yield WaitForSeconds{0.5F}`, and runs another to its end with `co_yield OtherRoutine()`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Suspends only if the inner routine did not finish within its first step.
        struct InnerWait : std::suspend_always {
            bool finished;
            bool await_ready() const noexcept { return finished; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(NextFrame) { return yield_value(WaitForSeconds{0}); }
        std::suspend_always yield_value(WaitForSeconds wait);
        InnerWait yield_value(Routine routine);
        void return_void() {}
        void unhandled_exception() { throw; }

        std::int64_t dueFrame = 0;
        double dueTime = 0;
        std::unique_ptr<Routine> inner;
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs on to the next pause if the current wait is over. False once the routine has ended.
    bool Step();

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace Engine
