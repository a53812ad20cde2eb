#pragma once

#include "engine/animation/animator.h"

namespace QuarnLib::ValueListener {

/// Counts how often an animator's state passes a point of its loop.
struct AnimationListener {
    AnimationListener(int animationState, float triggerNormalizedTime, int layer)
        : animationState(animationState),
          triggerNormalizedTime(triggerNormalizedTime),
          layer(layer) {}

    /// The passes since the last report. Any missed between calls are added to the next report;
    /// another state starts the count anew.
    int Listen(const Engine::Animator& animator);

    int eventLoop = 0;            ///< the next loop to report
    int animationState;           ///< its name's hash
    float triggerNormalizedTime;  ///< within one loop, 0 to 1
    int layer;
};

}  // namespace QuarnLib::ValueListener
