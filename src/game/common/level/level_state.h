#pragma once

namespace QuarnGame {

/// What a level has earned for the player, until an end popup banks it.
struct LevelState {
    int nCollectedCurrency = 0;
};

}  // namespace QuarnGame
