/*
 * Counts drops that enter a box in a pipe, fills a bar towards the next pay-out and pays for each
 * full batch. Each frame the overlap query feeds the box's list of drops, entries raise the
 * counter, the bar reads that counter, and paying then takes whole batches off it. Earnings go to
 * the level's money, and a rising message shows each one. Held collectors are filtered out, so
 * their counter and bar stay as they are.
 */
#include "game/play/money/money_collector_system.h"

#include "engine/core/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/gizmos.h"
#include "game/common/constants.h"
#include "game/common/names/physics_layers.h"
#include "game/common/tweening.h"
#include "game/play/fluid/box_watch.h"
#include "game/play/money/money_system.h"
#include "game/play/save/level_data.h"

namespace TheGame::Scripts::MoneyCollector {
namespace {

constexpr float barFallSpeed = 5;
constexpr Engine::Property fillProperty = "_currentRatio";
constexpr float messageDepth = -2;
constexpr float messageRise = 3;
constexpr float messageTime = 1;

void TurnBar(const MoneyCollectorComp& collector) {
    if (!collector.directionChanged) return;
    const Ref<Transform> bar = collector.moneyBarRenderer->GetTransform();
    Vector3 scale = bar->LocalScale();
    // Abs comes first so that repeating this each frame while the flag is set cannot flip the bar
    // back: a width of -2 with direction 1 becomes 2 and stays 2.
    scale.x = collector.moneyBarDirection == 1 ? std::abs(scale.x) : -std::abs(scale.x);
    bar->SetLocalScale(scale);
}

void FillBar(MoneyCollectorComp& collector) {
    // Set-up keeps the divisor at 1 or more.
    const float share = static_cast<float>(collector.particleCounter) /
                        static_cast<float>(collector.particleAmountToMoney);
    // Clamped because the counter may pass the batch size before the pay-out: 12 drops of 10 still
    // mean a full bar.
    collector.moneyBarTargetT = Engine::Clamp01(Easing::SmoothStart5(share));
    // After a pay-out the target drops, and the bar sinks at its own speed instead of jumping.
    const float speed = collector.moneyBarTargetT > collector.moneyBarCurrentT
                            ? QuarnGame::Constants::MoneyBarSpeed
                            : barFallSpeed;
    collector.moneyBarCurrentT = Engine::MoveTowards(
        collector.moneyBarCurrentT, collector.moneyBarTargetT, DTime::deltaTime * speed);
    collector.moneyBarMaterial->SetFloat(fillProperty, collector.moneyBarCurrentT);
}

}  // namespace

ComponentValue MoneyCollectorSerialized::GetComponentData(World& /*world*/) {
    constexpr int usualDropsInBox = 8;
    // Works on a copy, so the authored component keeps its values.
    MoneyCollectorComp collector = component;
    if (collector.particleAmountToMoney < 1) {
        Engine::Log::Error("The collector \"" + GetSceneObject()->Name() +
                           "\" has a particleAmountToMoney below 1; it counts as 1");
        // Zero would divide by zero in the bar's share and keep the pay-out loop from ever ending,
        // since nothing would be subtracted.
        collector.particleAmountToMoney = 1;
    }
    // A new list for each collector; a shared one would mix up the drops of different boxes.
    collector.enteredEntities = std::make_shared<Quarn::Ecs::DynamicArray<Entity>>(usualDropsInBox);
    collector.moneyMessagePos = collector.moneyBarRenderer->GetTransform();
    collector.moneyBarMaterial = collector.moneyBarRenderer->OwnMaterial();
    return collector;
}

void MoneyCollectorSerialized::OnDrawGizmos() {
    Engine::Gizmos::SetColor(Engine::Colors::blue);
    // The pipe's transform moves the centre but not the size, which matches the unrotated box that
    // the count uses.
    Engine::Gizmos::DrawWireCube(GetTransform()->TransformPoint({component.position, 0}),
                                 {component.size, 0});
}

void MoneyCollectorSystem::Update() {
    moneyCollectorFilter.ForEach(
        [this](Pipe::PipeComp& pipe, MoneyCollectorComp& collector, TransformComp& link) {
            TurnBar(collector);
            CountDrops(collector, *link.transform);
            FillBar(collector);  // before the pay-out, so that the bar is seen to reach its end
            PayFullBatches(collector, pipe.pipeLevel);
        });
}

int MoneyCollectorSystem::PayOut(int pipeLevel) {
    // The level plus one, times two to the power of the level: level 2 gives 3 * 4 = 12. The
    // result fits an int up to level 26.
    return Engine::TruncateToInt(std::ldexp(pipeLevel + 1.0, pipeLevel));
}

bool MoneyCollectorSystem::IsEntityInArea(int n, std::span<const Ref<Engine::Collider2D>> colliders,
                                          Entity entity) {
    // `n` must not exceed the span's length.
    return std::ranges::count(Fluid::BoxWatch::EntitiesOf(colliders.first(n)), entity) > 0;
}

void MoneyCollectorSystem::CountDrops(MoneyCollectorComp& collector, const Transform& pipe) {
    const Vector2 centre(pipe.TransformPoint({collector.position, 0}));
    const auto inPipes = Engine::LayerMask::Of(PhysicsLayers::InPipeMetaballLayer());
    // Angle 0 keeps the box square to the world however the pipe is turned.
    const int count =
        Engine::Physics2D::OverlapBox(centre, collector.size, 0, temp->colliderBuffer, inPipes);
    // The buffer is reused, so entries past `count` do not belong to this query.
    Fluid::BoxWatch::Update(*collector.enteredEntities,
                            std::span(temp->colliderBuffer).first(count),
                            [&](Entity) { ++collector.particleCounter; });
}

void MoneyCollectorSystem::PayFullBatches(MoneyCollectorComp& collector, int pipeLevel) {
    // One frame can complete several batches, and the remainder carries over: 23 drops at 10 a
    // batch pay twice and leave 3.
    while (collector.particleCounter >= collector.particleAmountToMoney) {
        collector.particleCounter -= collector.particleAmountToMoney;
        const int value = PayOut(pipeLevel);
        LevelData::Earn(value);
        const Vector3 start(Vector2(collector.moneyMessagePos->Position()), messageDepth);
        Money::MoneySystem::SendMoneyMessage(*world, prefabReferences->moneyMessagePrefab, value,
                                             start, messageRise, messageTime);
    }
}

}  // namespace TheGame::Scripts::MoneyCollector
