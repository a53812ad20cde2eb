#pragma once

#include "driver/game.h"

namespace Testing {

/// Builds as a new player does who has not yet seen how water runs: whatever it can pay for goes
/// right under the falling water, in bowls of three side by side, with the openings up.
class ClumsyBuilder {
public:
    explicit ClumsyBuilder(Game& game);

    struct Outcome {
        int tries = 0;   ///< pipes let go under the water
        int placed = 0;  ///< of those, the ones that were not refused
    };
    /// Builds for so long.
    Outcome Play(Seconds duration);

private:
    void TakeTurn();
    std::optional<Vector2> FallingWater() const;
    int PickSlot(const std::vector<int>& wanted) const;

    Game& game;
    int turn = 0;
    Vector2 bowl;  ///< the middle of the one being built
    int tries = 0;
    int placed = 0;
};

}  // namespace Testing
