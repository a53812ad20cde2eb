/*
 * Emits drops from open taps. Update adds up each tap's time, EmitDueWaves turns it into waves of
 * one drop per spout, and Emit takes a drop from CreateFluid, lets it grow and pushes it downward.
 * ResetFluid is also used by the pipe and soaking code to make a drop free again.
 */
#include "game/play/fluid/fluid_spawn_system.h"

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "game/common/constants.h"
#include "game/common/names/physics_layers.h"
#include "game/common/tweening.h"

namespace TheGame::Scripts::FluidSpawner {
namespace {

using Fluid::FluidComp;

constexpr float growTime = 0.3F;
constexpr Engine::Property randomProperty = "_RandomRG";

}  // namespace

void FluidSpawnSystem::Update() {
    spawnerFilter.ForEach([this](FluidSpawnerComp& tap) {
        // With a duration of 0, the wave count would not be finite and the loop in EmitDueWaves
        // would never end.
        tap.flowDuration = std::max(tap.flowDuration, QuarnGame::Constants::MinFlowDuration);
        tap.totalDuration += DTime::deltaTime;
        EmitDueWaves(tap);
        tap.gradientTimer.UpdateLooped(DTime::deltaTime);
    });
}

// Time left over is kept for the next frame. With one spout, a total of 0.35 and a duration of
// 0.1, three waves are due, placed 0, 1/3 and 2/3 of the way to the last drop, and 0.05 remains.
void FluidSpawnSystem::EmitDueWaves(FluidSpawnerComp& tap) {
    // Taken before the loop, which overwrites the tap's field: all drops of this frame are strung
    // toward the last drop of an earlier one.
    const Entity last = tap.spawnedLastFluid;
    const float waves = std::floor(tap.totalDuration / tap.flowDuration);
    float emitted = 0;
    while (tap.totalDuration >= tap.flowDuration) {
        tap.totalDuration -= tap.flowDuration;
        for (const Ref<Transform> spout : Items(tap.spawnPos)) {
            Vector3 position = spout->Position();
            // The drops that a long frame owes are strung out along the stream, not heaped up.
            if (last.IsAlive())
                position = Vector3(Vector2(Engine::Lerp(position, GetTransform(last)->Position(),
                                                        emitted / waves)),
                                   0);
            tap.spawnedLastFluid = Emit(position, tap.initialForce);
            ++emitted;
        }
    }
}

Entity FluidSpawnSystem::Emit(const Vector3& position, float force) {
    const Entity drop = CreateFluid(position);
    // Starts at nothing and grows, so the drop does not pop into view at full size.
    GetTransform(drop)->SetLocalScale(Vector3(0));
    Tween(drop).ScaleTo(growTime, Vector3(1), Easing::Linear).Start();
    BodyOf(drop)->AddForce({0, -force});
    return drop;
}

Entity FluidSpawnSystem::CreateFluid(const Vector3& spawnPos) {
    const Entity drop =
        GameObjectEntity::CreateEntityPooled(*world, prefabReferences->fluidPrefab, spawnPos, {});
    // A view that ended inside a pipe comes back from the pool as a static body.
    ResetFluid(drop, BodyOf(drop));
    auto& fluid = drop.GetComponent<FluidComp>();
    fluid.radius =
        Engine::Random::Range(inGameSettings->particleRadius.x, inGameSettings->particleRadius.y);
    // A radius of 0.1 gives the picture a scale of 0.7, while the collider below keeps the plain
    // radius.
    fluid.model->SetLocalScale(Vector3(fluid.radius * ColliderRadMultip));
    fluid.circleCollider->SetRadius(fluid.radius);
    // Uses the renderer's own material, so the random value belongs to this drop alone.
    fluid.meshRenderer->OwnMaterial()->SetFloat(randomProperty, Engine::Random::Value());
    return drop;
}

// Restores the layer, the body type and the simulation, but leaves velocity and scale alone; a
// drop leaving a pipe has its push added to whatever velocity the body reports.
void FluidSpawnSystem::ResetFluid(Entity fluidEntity, Ref<Engine::Rigidbody2D> body) {
    fluidEntity.GetComponent<FluidComp>().circleCollider->GetSceneObject()->SetLayer(
        PhysicsLayers::MetaballLayer());
    body->SetBodyType(Engine::BodyType::Dynamic);
    body->SetSimulated(true);
}

}  // namespace TheGame::Scripts::FluidSpawner
