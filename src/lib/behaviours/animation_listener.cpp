/*
 * Splits an animator's normalized time into whole loops and a fraction, and compares both with the
 * next loop due.
 */
#include "lib/behaviours/animation_listener.h"

#include <utility>

#include "engine/math/scalar.h"

namespace QuarnLib::ValueListener {

int AnimationListener::Listen(const Engine::Animator& animator) {
    const Engine::AnimatorStateInfo state = animator.CurrentState(layer);
    if (state.shortNameHash != animationState) {
        eventLoop = 0;
        return 0;
    }
    const int loop = Engine::TruncateToInt(state.normalizedTime);
    const float withinLoop = state.normalizedTime - static_cast<float>(loop);
    if (loop < eventLoop || withinLoop < triggerNormalizedTime) return 0;
    // With `eventLoop` 1, a trigger of 0.5 and a time of 3.6, `loop` is 3: this returns 4 - 1 = 3
    // and makes 4 the next loop due.
    return loop + 1 - std::exchange(eventLoop, loop + 1);
}

}  // namespace QuarnLib::ValueListener
