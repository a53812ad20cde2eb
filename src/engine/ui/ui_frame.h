#pragma once

#include "engine/math/rect.h"

/// The UI's steps of the frame loop.
namespace Engine::UiFrame {

/// Fits the canvases to the screen, then delivers presses and clicks.
void HandleEvents();

/// The part of the screen, in shares of it from its bottom left, between the bands that overlay
/// images which hide the world cover from its left edge to its right at its bottom and its top.
Rect ShownWorld();

/// Draws the canvases by sorting order, then the immediate-mode GUI.
void Draw();

}  // namespace Engine::UiFrame
