#pragma once

#include "driver/game.h"

namespace Bench {

/// Opens a board of the real templates on which at least that many drops are in pipes, and plays it
/// until every pipe is wet. Each tap feeds a winding column of pipes that runs over regions and
/// ends in a bog. The camera sees all of it, and the same count always gives the same game.
void OpenStressBoard(Testing::Game& game, int drops);

/// Opens the last level with its solution laid, and plays it until the water has reached the end.
/// It cannot be won, so no popup covers it. The camera is where it sees the most pipes.
void OpenLastLevelInFullFlow(Testing::Game& game);

int DropsInPipes(const Testing::Game& game);

}  // namespace Bench
