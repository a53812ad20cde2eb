#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Quarn::Ecs {

// Hooks run in the middle of a structural change. They make no such change themselves and start
// no iteration.

/// Runs on a component that leaves its entity, not on one that moves with it. It must not throw.
template <class T>
using CustomReset = std::function<void(T& component)>;

/// Runs in place of the plain copy when a component is newly set; it alone fills the row.
template <class T>
using CustomAssign = std::function<void(T& component, T value)>;

/// A hook of either kind for any component type, shared by that type's pools. Null for none.
using ErasedHook = std::shared_ptr<const void>;

template <class Signature>
ErasedHook EraseHook(std::function<Signature> hook) {
    if (!hook) return nullptr;
    return std::make_shared<std::function<Signature>>(std::move(hook));
}

}  // namespace Quarn::Ecs
