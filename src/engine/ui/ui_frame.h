#pragma once

/// The UI's steps of the frame loop.
namespace Engine::UiFrame {

/// Fits the canvases to the screen, then delivers presses and clicks.
void HandleEvents();

/// Draws the canvases by sorting order, then the immediate-mode GUI.
void Draw();

}  // namespace Engine::UiFrame
