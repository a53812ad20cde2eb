#include "scene/tween/tween_memory.h"

namespace Quarn::Tween {

// Not run-local: it has to outlast every holder of a timeline, in whatever order those end.
std::pmr::memory_resource* TweenMemory() {
    static std::pmr::unsynchronized_pool_resource memory;
    return &memory;
}

}  // namespace Quarn::Tween
