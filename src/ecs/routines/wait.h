#pragma once

#include <functional>

#include "ecs/routines/sequence.h"

/// Ready-made waits for a routine to yield. Each takes its first step in the pass after the one
/// that yielded it, and the routine goes on in the pass in which the wait ends.
namespace QuarnLib::Coroutines::Wait {

using ComparisonDelegate = std::function<bool()>;

/// Ends once the lengths of the frames in which it was stepped before add up to `time`.
Sequence Seconds(float time);

/// Asks once in every pass, and ends on true.
Sequence Until(ComparisonDelegate comparison);

/// Lets that many passes go by.
Sequence EndOfFrame(int frameCount);

/// Ends in a frame in which the primary pointer button goes down.
Sequence MouseInputDown();

}  // namespace QuarnLib::Coroutines::Wait
