#pragma once

#include "scene/tween/time_line.h"

namespace Quarn::Tween {

/// The timelines that animate an entity, side by side; where two drive one value the later wins.
/// It leaves the entity one update after the last of them has finished.
struct TweenComp : IComponent {
    using TimeLines = std::pmr::vector<std::shared_ptr<TimeLine>>;

    std::shared_ptr<TimeLines> timeLines;

    bool IsRunning() const;

    /// Plays every timeline on by that many seconds. A callback may replace or remove this very
    /// component, or destroy the entity.
    void Advance(Entity entity, float deltaTime) const;

    /// Plays every timeline on by twice its length. That ends one which does not loop, with all its
    /// callbacks fired.
    void ForceComplete(Entity entity) const;

    bool operator==(const TweenComp&) const = default;
};

}  // namespace Quarn::Tween
