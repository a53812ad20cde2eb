#pragma once

namespace Quarn::Ecs {

/// The time step, in seconds, of the phase that is running. The level controller writes it and
/// systems only read it. It keeps its values from one level to the next.
struct DTime {
    static inline float deltaTime = 0;
    static inline float fixedDeltaTime = 0;
};

}  // namespace Quarn::Ecs
