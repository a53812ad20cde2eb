#pragma once

#include "engine/math/gradient.h"
#include "game/common/level/game_shared_data.h"
#include "game/common/level/level_settings.h"
#include "game/common/level/prefab_references.h"
#include "game/play/fluid/fluid_comp.h"
#include "scene/physics/rigidbody_comp.h"

namespace TheGame::Scripts::FluidSpawner {

/// Makes a pipe a tap.
struct FluidSpawnerComp : IComponent {
    Entity spawnedLastFluid = Entity::Null;
    SharedList<Ref<Transform>> spawnPos;
    std::shared_ptr<Engine::Gradient> fluidColorGradient;  ///< nothing reads it
    Timer gradientTimer;
    float flowDuration = 0;   ///< seconds between two waves
    float initialForce = 0;   ///< downward, for one physics step
    float totalDuration = 0;  ///< toward the next wave

    bool operator==(const FluidSpawnerComp&) const = default;
    ENGINE_DESCRIBE(FluidSpawnerComp, (), spawnPos, fluidColorGradient, gradientTimer, flowDuration,
                    initialForce, totalDuration)
};

class FluidSpawnerSerialized final : public SerializedComponent<FluidSpawnerComp> {};

/// A tap that is shut.
struct DisableSpawnPipeTag : ITag {};

inline Ref<Engine::Rigidbody2D> BodyOf(Entity drop) {
    return drop.GetComponent<Quarn::QuarnEcsIntegration::PhysicsIntegration::Rigidbody2DComp>()
        .rigidbody;
}

/// Lets drops out of the open taps at an even rate.
class FluidSpawnSystem final : public System {
public:
    static constexpr float ColliderRadMultip = 7;  ///< a drop's picture is this many radii wide

    void Update() override;

    Entity CreateFluid(const Vector3& spawnPos);
    /// Makes the drop a free, falling body.
    static void ResetFluid(Entity fluidEntity, Ref<Engine::Rigidbody2D> body);

private:
    void EmitDueWaves(FluidSpawnerComp& tap);
    Entity Emit(const Vector3& position, float force);

    Filter<FluidSpawnerComp> spawnerFilter =
        Filter<FluidSpawnerComp>().ExcludeTag<DisableSpawnPipeTag>();
    Ref<QuarnGame::PrefabReferences> prefabReferences;
    std::shared_ptr<QuarnGame::InGameSettings> inGameSettings;
    std::shared_ptr<QuarnGame::LevelSettings> levelSettings;

    ENGINE_DESCRIBE(FluidSpawnSystem, (System), spawnerFilter, prefabReferences, inGameSettings,
                    levelSettings)
};

}  // namespace TheGame::Scripts::FluidSpawner
