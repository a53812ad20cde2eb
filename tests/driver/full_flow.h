#pragma once

#include "driver/game.h"

namespace Testing {

/// Whether a level opened in full flow may end in a win.
enum class Winning { Never, Allowed };

/// Opens a level with the pipes of its solution laid, beside the tap and the wet collector that it
/// starts with, and plays it until the water has reached the end. Unless it may be won it cannot
/// be, so no popup covers it. The camera is where it sees the most pipes, and the same level always
/// gives the same game.
void OpenInFullFlow(Game& game, int levelNo, Winning winning = Winning::Never);

/// Plays without drawing the main camera's picture, which would take most of the time.
void RunUnseen(Game& game, Seconds duration);

}  // namespace Testing
