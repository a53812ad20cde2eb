/*
 * Carries drops through pipes. Each physics step, FixedUpdate looks into every usable path's check
 * box and hands the new arrivals to ExamineNewcomer, which ignores, frees or injects them. Each
 * frame, Update moves the drops that are inside. FluidFlowInPipeComp holds a drop's whole
 * progress, and `inPipe` decides which of the two regimes it is in. Awake must have computed the
 * path data before the first injection, and CalculatePipePath must run again after a pipe has
 * moved.
 */
#include "game/play/fluid/fluid_flow_in_pipe_system.h"

#include "engine/physics2d/physics2d.h"
#include "game/play/fluid/box_watch.h"
#include "game/play/fluid/fluid_spawn_system.h"
#include "game/play/money/money_collector_system.h"

namespace TheGame::Scripts::Pipe {
namespace {

using Engine::Dot, Engine::Normalized;
using Fluid::FluidComp;
using FluidSpawner::BodyOf;
using ::QuarnLib::Math::PathMath;

constexpr float channelHalfWidth = 0.3F;
constexpr float exitBoost = 5;  // units a second, on top of the speed in the pipe
// A cosine of 0.1 is about 84 degrees, so nearly any movement that is not sideways or outward
// counts as heading in.
constexpr float leastInwardCosine = 0.1F;

// Stays in the xy plane: with (0, 0, 1) as the forward axis, heading along (1, 0, 0) gives (0, -1,
// 0).
Vector3 RightOf(const Vector3& forward) {
    return Normalized(Engine::Cross(forward, Engine::Axis::forward));
}

bool IsHeadingInto(const FlowPathComp& path, const Vector3& movement) {
    return Dot(Normalized(movement), path.pipeInitialForward) >= leastInwardCosine;
}

void TurnMoneyBar(const FlowPathComp& path) {
    using MoneyCollector::MoneyCollectorComp;
    if (!path.pipeEntity.HasComponent<MoneyCollectorComp>()) return;
    auto& collector = path.pipeEntity.GetComponent<MoneyCollectorComp>();
    // The flag is raised only on a real change, so a stream of drops through one opening signals
    // once and not for every drop.
    if (collector.moneyBarDirection == path.moneyBarDirection) return;
    collector.moneyBarDirection = path.moneyBarDirection;
    collector.directionChanged = true;
}

// The walker runs along the centre line, and the drop chases the walker's point shifted sideways
// by its own offset. Both cover at most one step a frame, and MoveTowards does not overshoot.
void Advance(FluidFlowInPipeComp& flow, Transform& transform) {
    const Vector3 right =
        RightOf(Normalized(PathMath::GetDirection(*flow.targetPath, flow.splineWalker)));
    const Vector3 target = flow.splineWalker.currentPosition + right * flow.rightOffset;
    const float step = flow.velocityMagnitude * DTime::deltaTime;
    const Vector3 from = transform.Position();
    const Vector3 to = Engine::MoveTowards(from, target, step);
    // ExamineNewcomer reads this later to tell whether the drop is entering or leaving, since a
    // static body has no useful velocity.
    flow.moveDirection = to - from;
    transform.SetPosition(to);
    PathMath::Walk(*flow.targetPath, flow.splineWalker, step);
}

}  // namespace

void FluidFlowInPipeSystem::Awake() {
    flowPipesFilter.ForEach([this](Entity pipe, FlowPathHolderComp&) { CalculatePipePath(pipe); });
}

void FluidFlowInPipeSystem::FixedUpdate() {
    flowPathTriggerEnterFilter.ForEach([this](Entity entity, FlowPathComp& path) {
        if (!path.pipeEntity.IsAlive() || entity.HasTag<CantEnterPipeTag>()) return;
        // The mask covers both layers, so the box sees free drops and drops arriving through a
        // pipe. The buffer is shared by all paths and overwritten by the next query, so its hits
        // are used up at once.
        const int count =
            Engine::Physics2D::OverlapBox(Vector2(path.checkPosition->Position()), path.checkSize,
                                          0, temp->colliderBuffer, fluidLayer);
        Fluid::BoxWatch::Update(*path.entityInAreaList,
                                std::span(temp->colliderBuffer).first(count),
                                [&](Entity drop) { ExamineNewcomer(drop, path); });
    });
}

void FluidFlowInPipeSystem::Update() {
    inPipeFluidFilter.ForEach([](FluidFlowInPipeComp& flow, TransformComp& link) {
        if (flow.inPipe) Advance(flow, *link.transform);
    });
}

// A free drop that is not heading in is left alone. A drop of this same pipe that is not heading
// in has reached the way out and is freed. Any other starts on this path, and that includes a drop
// handed over from another pipe, whatever its direction.
void FluidFlowInPipeSystem::ExamineNewcomer(Entity drop, const FlowPathComp& path) {
    if (!drop.HasComponent<FluidFlowInPipeComp>()) return;
    const auto& flow = drop.GetComponent<FluidFlowInPipeComp>();
    if (!flow.inPipe && !IsHeadingInto(path, Vector3(BodyOf(drop)->Velocity(), 0))) return;
    if (flow.inPipe && flow.pipeEntity == path.pipeEntity &&
        !IsHeadingInto(path, flow.moveDirection)) {
        SetFluidInPipe(drop, false);
        return;
    }
    TurnMoneyBar(path);
    InjectFluidToPipe(drop, path);
}

// Drops already inside share the refilled point list, but keep the walker, side offset and exit
// direction they were injected with.
void FluidFlowInPipeSystem::CalculatePipePath(Entity pipeEntity) {
    if (!pipeEntity.HasComponent<FlowPathHolderComp>()) return;
    for (const Entity entity :
         Items(pipeEntity.GetComponent<FlowPathHolderComp>().flowPathEntity)) {
        auto& path = entity.GetComponent<FlowPathComp>();
        path.pipeFirstPos = path.bezierSpline->GetPointWorld(0);
        path.pipeInitialForward = path.bezierSpline->GetDirection(0);
        path.pipeInitialRight = RightOf(path.pipeInitialForward);
        path.exitDirection = path.bezierSpline->GetDirection(1);
        path.CalculatePath();
    }
}

// Each drop gets the exit push of its own path, wherever in the pipe it happens to be.
void FluidFlowInPipeSystem::ResetFluidsInPipes(Entity pipeEntity) {
    inPipeFluidFilter.ForEach([&](Entity drop, FluidFlowInPipeComp& flow, TransformComp&) {
        if (flow.inPipe && flow.pipeEntity == pipeEntity) SetFluidInPipe(drop, false);
    });
}

// Going in, this changes only the layer and the body; InjectFluidToPipe sets the flag and the
// route. Coming out, it also clears the flag and starts the protection that keeps the drop from
// soaking away.
void FluidFlowInPipeSystem::SetFluidInPipe(Entity fluidEntity, bool inPipe) {
    auto& fluid = fluidEntity.GetComponent<FluidComp>();
    const auto body = BodyOf(fluidEntity);
    if (inPipe) {
        fluid.circleCollider->GetSceneObject()->SetLayer(PhysicsLayers::InPipeMetaballLayer());
        body->SetBodyType(Engine::BodyType::Static);
        return;
    }
    auto& flow = fluidEntity.GetComponent<FluidFlowInPipeComp>();
    // Must come before the push, because a static body does not move by its velocity. A drop
    // carried at 10 then gains 10 + 5 = 15 times its exit direction.
    FluidSpawner::FluidSpawnSystem::ResetFluid(fluidEntity, body);
    body->SetVelocity(body->Velocity() +
                      Vector2(flow.exitDirection) * (flow.velocityMagnitude + exitBoost));
    flow.inPipe = false;
    fluid.onProtection = true;
    fluid.protectionTimer.Restart();
}

void FluidFlowInPipeSystem::InjectFluidToPipe(Entity fluidEntity,
                                              const FlowPathComp& flowPathComp) {
    // How far the drop's centre may ride from the centre line without leaving the channel: a
    // radius of 0.1 leaves 0.3 - 0.1 = 0.2 on either side.
    const float leeway =
        channelHalfWidth - fluidEntity.GetComponent<FluidComp>().circleCollider->Radius();
    SetFluidInPipe(fluidEntity, true);
    const Vector3 fromStart = GetTransform(fluidEntity)->Position() - flowPathComp.pipeFirstPos;
    auto& flow = fluidEntity.GetComponent<FluidFlowInPipeComp>();
    flow.inPipe = true;
    flow.pipeEntity = flowPathComp.pipeEntity;
    // Shares the path's list without copying it.
    flow.targetPath = flowPathComp.bezierPath;
    flow.splineWalker = PathMath::GetStartWalker(*flow.targetPath);
    flow.velocityMagnitude = inGameSettings->particleSpeedInPipe;
    // Keeps the drop on the side where it came in: with a leeway of 0.2, an entry 0.25 to the
    // right is held at 0.2. A radius above 0.3 makes the leeway negative; nested min and max still
    // give a defined result then, which std::clamp would not.
    flow.rightOffset =
        std::min(std::max(Dot(fromStart, flowPathComp.pipeInitialRight), -leeway), leeway);
    flow.exitDirection = flowPathComp.exitDirection;
}

}  // namespace TheGame::Scripts::Pipe
