/*
 * Provides steps that act when a timeline crosses their end, and one that only waits. Two of them
 * wrap a caller's function and so carry state, while the rest have none and offer a single shared
 * instance.
 */
#pragma once

#include <functional>
#include <memory>

#include "scene/tween/i_tween.h"

namespace Quarn::Tween {

class CallBackTween final : public ICallbackTween {
public:
    // The function must not be empty: calling an empty std::function throws
    // std::bad_function_call, and that would happen only when the step fires.
    explicit CallBackTween(std::function<void(Entity)> onComplete)
        : onComplete(std::move(onComplete)) {}

    void OnComplete(Entity entity) override { onComplete(entity); }

private:
    std::function<void(Entity)> onComplete;
};

class EmptyCallbackTween final : public ICallbackTween {
public:
    explicit EmptyCallbackTween(std::function<void()> onComplete)
        : onComplete(std::move(onComplete)) {}

    void OnComplete(Entity /*entity*/) override { onComplete(); }

private:
    std::function<void()> onComplete;
};

/// For a tween without state, of which one serves every timeline.
template <class T>
struct SharedTween {
    static const std::shared_ptr<T>& Instance() {
        // Made on the first call for each T; the language guarantees that this happens once, even
        // if several threads arrive together.
        static const auto instance = std::make_shared<T>();
        return instance;
    }
};

class DestroyEntityTween final : public ICallbackTween, public SharedTween<DestroyEntityTween> {
public:
    void OnComplete(Entity entity) override { entity.Destroy(); }
};

/// Destroys the entity and leaves its scene object.
class UnbindEntityTween final : public ICallbackTween, public SharedTween<UnbindEntityTween> {
public:
    void OnComplete(Entity entity) override;
};

/// Only takes time.
class WaitTween final : public ITween, public SharedTween<WaitTween> {};

}  // namespace Quarn::Tween
