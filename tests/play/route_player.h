#pragma once

#include <optional>

#include "driver/game.h"
#include "driver/route.h"

namespace Testing {

enum class Merging { Never, WhenItPays };

/// How a level went.
struct PlayReport {
    bool won = false;
    Seconds time{};
    Seconds firstWait{};    ///< for the money of the first purchase
    Seconds longestWait{};  ///< for the money of any
    int purchases = 0;
    int merges = 0;
    int rerolls = 0;
};

/// Plays the open level along its solution, with the pointer alone and at a person's speed: it
/// waits for money, takes the most useful of the cards on offer or rerolls, and pans to its work.
class RoutePlayer {
public:
    explicit RoutePlayer(Game& game, Merging merging = Merging::WhenItPays);

    /// Ends when the level is won, or after ten minutes of play.
    PlayReport Play();

private:
    /// A piece of the solution as it stands on the board.
    struct Place {
        Piece piece;
        Entity pipe = Entity::Null;  ///< null while it is missing
        bool reached = false;        ///< everything upstream is in place
        int missingUpstream = 0;     ///< pieces of its stream that come before it and are missing

        int Level() const;
    };
    using Places = std::vector<Place>;

    Places Survey() const;
    void WaitForMoney();
    void TakeTurn();
    bool Lay(const Places& missing);
    bool MergeTwins(const Places& wet);
    bool MergeCard(const Places& wet);
    std::optional<int> SlotOffering(int kind) const;
    void Buy(int slot, Vector2 boardPoint);

    void BringIntoView(const Engine::Rect& area);
    Vector2 BareGroundNear(Vector2 boardPoint) const;

    Game& game;
    Merging merging;
    std::vector<std::vector<Piece>> streams;
    PlayReport report;
};

}  // namespace Testing
