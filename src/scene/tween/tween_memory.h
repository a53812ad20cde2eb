#pragma once

#include <memory>
#include <memory_resource>
#include <utility>

namespace Quarn::Tween {

/// Every drop of water begins and ends with an animation, so the pieces of finished ones are kept
/// for the next instead of going back to the heap.
std::pmr::memory_resource* TweenMemory();

/// `std::make_shared` in that memory.
template <class T, class... Arguments>
std::shared_ptr<T> MakePooled(Arguments&&... arguments) {
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(TweenMemory()),
                                   std::forward<Arguments>(arguments)...);
}

}  // namespace Quarn::Tween
