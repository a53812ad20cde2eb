#pragma once

#include <limits>

#include "driver/game.h"

namespace Testing {

/// Whether a level opened in full flow may end in a win.
enum class Winning { Never, Allowed };

/// Opens a level with the pipes of its solution laid, beside the tap and the wet collector that it
/// starts with, and plays it until the water has reached the end. Unless it may be won it cannot
/// be, so no popup covers it. The camera is where it sees the most pipes, and the same level always
/// gives the same game. With `piecesLaid`, only that many of the route's first pieces stand, the
/// tap and the collector among them, as while a player is still building.
void OpenInFullFlow(Game& game, int levelNo, Winning winning = Winning::Never,
                    std::size_t piecesLaid = std::numeric_limits<std::size_t>::max());

/// Plays without drawing the main camera's picture, which would take most of the time.
void RunUnseen(Game& game, Seconds duration);

}  // namespace Testing
