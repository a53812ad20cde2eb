#pragma once

#include <optional>
#include <unordered_map>

#include "driver/game.h"

namespace Testing {

/// What a player takes for a flood: more drops standing at once than this, or a drop thrown
/// sideways faster than water leaves a pipe (at its speed in the pipe, and the push out of it).
constexpr int mostStandingDrops = 10;
constexpr float outletSpeed = 10 + 5;

/// What the free water did while it was watched, in the terms in which a player sees a flood.
struct WaterReport {
    /// The most drops at one moment that had moved less than a unit in the last three seconds.
    int mostStanding = 0;
    /// The fastest sideways throw, in the second after a pipe was put down, of a drop that was in
    /// the open near it when it came down: how much faster it moved sideways than it did before.
    float fastestThrow = 0;
};

/// Watches the free drops of whatever level is open, frame by frame, for as long as it lives.
class WaterWatch {
public:
    explicit WaterWatch(Game& game);
    ~WaterWatch();
    WaterWatch(const WaterWatch&) = delete;
    WaterWatch& operator=(const WaterWatch&) = delete;

    const WaterReport& Report() const { return report; }

private:
    struct Track {
        Vector2 anchor;  ///< where it was when it last moved a unit
        Seconds anchoredAt{};
        Vector2 sample;  ///< where it was a moment ago
        Seconds sampledAt{};
        std::optional<Seconds> coveredAt;  ///< when a pipe last came down near it
        float sidewaysBefore = 0;          ///< its speed then
    };

    void Look();
    /// The pipes that have been put down since the last frame.
    std::vector<Vector2> NewPlacements();
    void WatchThrow(Entity drop, Track& track, Seconds now);

    Game& game;
    WaterReport report;
    std::unordered_map<Entity, Track> tracks;
    std::vector<Entity> held;
};

}  // namespace Testing
