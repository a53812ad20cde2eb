#include "ecs/routines/wait.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace QuarnLib::Coroutines::Wait {

Sequence Seconds(float time) {
    float timer = 0;
    while (timer < time) {
        timer += Engine::Time::DeltaTime();
        co_yield 0;
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a coroutine outlives its call's arguments
Sequence Until(ComparisonDelegate comparison) {
    while (!comparison()) co_yield 0;
}

Sequence EndOfFrame(int frameCount) {
    for (int counter = 0; counter < frameCount; ++counter) co_yield 0;
}

Sequence MouseInputDown() {
    return Until([] { return Engine::Input::WasPressed(); });
}

}  // namespace QuarnLib::Coroutines::Wait
