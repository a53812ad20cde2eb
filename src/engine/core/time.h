#pragma once

#include <cstdint>

/// The game's clock, in seconds. It moves only when a frame begins.
namespace Engine::Time {

/// The length of the current frame.
float DeltaTime();

/// The sum of all frames of this run, the current one included.
double Now();

/// How many frames have begun.
std::int64_t FrameCount();

/// The length of one physics step: 0.02 unless set.
float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);

/// For the frame loop: begins a frame of the given length.
void BeginFrame(float seconds);

/// For the frame loop: true, once for every whole physics step that the frames so far owe.
bool TakeFixedStep();

}  // namespace Engine::Time
