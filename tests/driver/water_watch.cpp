#include "driver/water_watch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "game/play/fluid/fluid_comp.h"
#include "game/play/fluid/fluid_flow_in_pipe_system.h"
#include "game/play/pipes/pipe_replacing_system.h"
#include "scene/physics/rigidbody_comp.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Quarn::QuarnEcsIntegration::PhysicsIntegration::Rigidbody2DComp;
using TheGame::Scripts::Fluid::FluidComp;
using TheGame::Scripts::Pipe::FluidFlowInPipeComp;
using TheGame::Scripts::Pipe::PipeReplacingComp;

constexpr float standingDistance = 1;
constexpr Seconds standingTime = 3s;
constexpr Seconds throwTime = 1s;
constexpr float nearAPipe = 4;
/// Over which a shove by the solver, which moves a body without speeding it, is measured.
constexpr Seconds shoveTime = 0.1s;

Seconds Now() {
    return Seconds(Engine::Time::Now());
}

/// The time that the physics has been stepped through, which moves only a step at a time.
Seconds PhysicsTime(Seconds time) {
    const double step = Engine::Time::FixedDeltaTime();
    return Seconds(static_cast<float>(std::floor((time.count() + 1e-6) / step) * step));
}

bool IsFree(Entity drop) {
    return drop.HasComponent<FluidFlowInPipeComp>() &&
           !drop.GetComponent<FluidFlowInPipeComp>().inPipe;
}

float SidewaysSpeed(Entity drop) {
    return drop.GetComponent<Rigidbody2DComp>().rigidbody->Velocity().x;
}

}  // namespace

WaterWatch::WaterWatch(Game& game) : game(game) {
    game.afterEachFrame = [this] { Look(); };
}

WaterWatch::~WaterWatch() {
    game.afterEachFrame = nullptr;
}

void WaterWatch::Look() {
    const Seconds now = Now();
    const std::vector<Vector2> placed = NewPlacements();

    std::unordered_map<Entity, Track> seen;
    int standing = 0;
    for (const Entity drop : game.All<FluidComp>()) {
        if (!IsFree(drop)) continue;
        const Vector2 position = Game::PositionOf(drop);
        const auto found = tracks.find(drop);
        Track track = found == tracks.end() ? Track{position, now, position, now} : found->second;
        if (Engine::Distance(position, track.anchor) >= standingDistance) {
            track.anchor = position;
            track.anchoredAt = now;
        }
        if (now - track.anchoredAt >= standingTime) ++standing;

        if (std::ranges::any_of(placed, [&](Vector2 pipe) {
                return Engine::Distance(position, pipe) < nearAPipe;
            })) {
            track.coveredAt = now;
            track.sidewaysBefore = SidewaysSpeed(drop);
        }
        WatchThrow(drop, track, now);
        seen.emplace(drop, track);
    }
    tracks = std::move(seen);
    report.mostStanding = std::max(report.mostStanding, standing);
}

void WaterWatch::WatchThrow(Entity drop, Track& track, Seconds now) {
    const bool thrown =
        track.coveredAt && now > *track.coveredAt && now - *track.coveredAt <= throwTime;
    const auto gained = [&](float sideways) {
        return std::abs(sideways) - std::abs(track.sidewaysBefore);
    };
    if (thrown) report.fastestThrow = std::max(report.fastestThrow, gained(SidewaysSpeed(drop)));
    const Seconds stepped = PhysicsTime(now) - PhysicsTime(track.sampledAt);
    if (now - track.sampledAt < shoveTime || stepped <= 0s) return;
    const Vector2 position = Game::PositionOf(drop);
    if (thrown) {
        const float shoved = (position.x - track.sample.x) / stepped.count();
        report.fastestThrow = std::max(report.fastestThrow, gained(shoved));
    }
    track.sample = position;
    track.sampledAt = now;
}

std::vector<Vector2> WaterWatch::NewPlacements() {
    std::vector<Vector2> placed;
    for (const Entity pipe : held) {
        if (pipe.IsAlive() && !pipe.HasComponent<PipeReplacingComp>()) {
            placed.push_back(Game::PositionOf(pipe));
        }
    }
    held = game.All<PipeReplacingComp>();
    return placed;
}

}  // namespace Testing
