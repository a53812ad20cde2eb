#pragma once

#include "engine/render/material.h"
#include "game/common/level/prefab_references.h"
#include "game/common/level/temp.h"
#include "game/play/pipes/pipe_comp.h"

namespace TheGame::Scripts::MoneyCollector {

/// Makes a pipe pay for the water that passes a box inside it.
struct MoneyCollectorComp : IComponent {
    std::shared_ptr<Quarn::Ecs::DynamicArray<Entity>> enteredEntities;  ///< the drops in the box
    Vector2 size;                   ///< of the box, in world units
    Vector2 position;               ///< of its centre, in the pipe's space
    int particleAmountToMoney = 0;  ///< drops for each pay-out
    Ref<Engine::SpriteRenderer> moneyBarRenderer;
    int particleCounter = 0;
    float moneyBarTargetT = 0;
    float moneyBarCurrentT = 0;
    std::shared_ptr<Engine::Material> moneyBarMaterial;
    Ref<Transform> moneyMessagePos;
    bool directionChanged = false;
    int moneyBarDirection = 0;  ///< 1 leaves the bar as drawn; anything else mirrors it

    bool operator==(const MoneyCollectorComp&) const = default;
    ENGINE_DESCRIBE(MoneyCollectorComp, (), size, position, particleAmountToMoney, moneyBarRenderer)
};

class MoneyCollectorSerialized final : public SerializedComponent<MoneyCollectorComp> {
public:
    ComponentValue GetComponentData(World& world) override;
    void OnDrawGizmos() override;
};

/// A collector that is being held.
struct DisableMoneyCollectorTag : ITag {};

/// Counts the drops that pass each collector, and pays for every full batch.
class MoneyCollectorSystem final : public System {
public:
    void Update() override;

    /// What one batch is worth in a pipe of that level: 4, 12, 32, 80 and so on.
    static int PayOut(int pipeLevel);

    static bool Contains(const Quarn::Ecs::DynamicArray<Entity>& list, Entity entity) {
        return list.Contains(entity);
    }
    /// Whether one of the first `n` colliders belongs to the entity.
    static bool IsEntityInArea(int n, std::span<const Ref<Engine::Collider2D>> colliders,
                               Entity entity);

private:
    void CountDrops(MoneyCollectorComp& collector, const Transform& pipe);
    void PayFullBatches(MoneyCollectorComp& collector, int pipeLevel);

    Filter<Pipe::PipeComp, MoneyCollectorComp, TransformComp> moneyCollectorFilter =
        Filter<Pipe::PipeComp, MoneyCollectorComp, TransformComp>()
            .ExcludeTag<DisableMoneyCollectorTag>();
    std::shared_ptr<QuarnGame::Temp> temp;
    Ref<QuarnGame::PrefabReferences> prefabReferences;

    ENGINE_DESCRIBE(MoneyCollectorSystem, (System), moneyCollectorFilter, temp, prefabReferences)
};

}  // namespace TheGame::Scripts::MoneyCollector
