/*
 * Runs one benchmark test per scene load, stepping the physics by hand so that its cost can be
 * timed. Awake sets the radius and fills the pool; after the start delay Update pours and steps,
 * and when the settling time ends it times that one frame's steps. The totals live in the
 * run-local Series, since a reload discards the behaviour's own fields.
 */
#include "game/play/prototypes/rigidbody_test_mono.h"

#include <sstream>

#include "engine/content/scene_loading.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/physics2d/physics2d.h"
#include "lib/time/watch.h"

namespace TheGame::Scripts::Prototypes {
namespace {

namespace Watch = ::QuarnLib::Utils::Watch;

/// What outlasts the reloads.
struct Series {
    double TotalMS = 0;
    int CurrentTestCount = 0;
    std::size_t radiusCounter = 0;
};

// A reading of zero or more is taken as milliseconds, a negative one as ticks with the sign
// flipped: 12 stays 12, and -2500000 becomes 2.5.
double StopInMilliseconds(const std::string& tag) {
    constexpr double ticksPerMillisecond = 1e6;
    const auto reading = static_cast<double>(Watch::StopWatch(tag));
    return reading >= 0 ? reading : -reading / ticksPerMillisecond;
}

}  // namespace

void RigidbodyTestMono::Awake() {
    // The prefab gets its radius before the pool is built from it.
    particlePrefab->GetBehaviour<Engine::CircleCollider2D>()->SetRadius(
        targetRadius.at(Engine::RunLocal<Series>().radiusCounter));
    for (const auto spawn : spawnTransform) spawnPos.push_back(spawn->Position());
    Engine::Physics2D::SetAutoSimulation(false);
    objectPool.emplace(particlePrefab, totalCount, totalCount);
}

void RigidbodyTestMono::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    // A finished wait means that the test has been timed, so later frames do nothing while the
    // reload is pending.
    if (endWaitTimer.Done() || !startTimer.Update(deltaTime)) return;
    Pour(deltaTime);
    passedTime += deltaTime;
    if (count >= totalCount) endWaitTimer.Update(deltaTime);
    if (!endWaitTimer.Done()) return StepPhysics();

    const std::string tag = "Test" + std::to_string(Engine::RunLocal<Series>().CurrentTestCount);
    Watch::StartWatch();
    StepPhysics();
    FinishTest(StopInMilliseconds(tag));
}

void RigidbodyTestMono::Pour(float deltaTime) {
    flowDuration += deltaTime;
    // A slow frame pours several rows: 0.035 s from zero gives three and carries 0.005 s over.
    while (flowDuration > MinFlowDuration && count < totalCount) {
        flowDuration -= MinFlowDuration;
        for (const Vector3& position : spawnPos) objectPool.value().GetGameObject(position, {});
        count += static_cast<int>(spawnPos.size());
    }
}

void RigidbodyTestMono::StepPhysics() {
    const float step = Engine::Time::FixedDeltaTime();
    // With a step of 0.02 s, 0.05 s gives two steps and leaves 0.01 s for a later frame.
    while (passedTime > step) {
        passedTime -= step;
        Engine::Physics2D::Simulate(step);
    }
}

void RigidbodyTestMono::FinishTest(double milliseconds) {
    auto& series = Engine::RunLocal<Series>();
    series.TotalMS += milliseconds;
    if (++series.CurrentTestCount == TotalTestCount) {
        std::ostringstream result;
        result << "Radius: " << targetRadius.at(series.radiusCounter)
               << " Average MS: " << series.TotalMS / TotalTestCount;
        Engine::Log::Info(result.str());
        // Also zeroes the sum and the test count. With three radii, index 2 wraps to 0, which ends
        // the series.
        series = {.radiusCounter = (series.radiusCounter + 1) % targetRadius.size()};
        if (series.radiusCounter == 0) return;  // all measured: the last heap stays, frozen
    }
    Engine::Scenes::LoadAsync(Engine::Scenes::CurrentPath());
}

}  // namespace TheGame::Scripts::Prototypes
