#pragma once

#include "driver/game.h"

namespace Testing {

/// Builds as a new player does who has not yet seen how water runs: whatever it can pay for goes
/// right under the falling water, in bowls of three side by side, with the openings up.
class ClumsyBuilder {
public:
    explicit ClumsyBuilder(Game& game);

    /// Builds for so long, and returns the number of pipes it bought.
    int Play(Seconds duration);

private:
    void TakeTurn();
    std::optional<Vector2> FallingWater() const;
    int PickSlot(const std::vector<int>& wanted) const;

    Game& game;
    int turn = 0;
    Vector2 bowl;  ///< the middle of the one being built
    int purchases = 0;
};

}  // namespace Testing
