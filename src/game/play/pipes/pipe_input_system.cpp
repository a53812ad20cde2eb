#include "game/play/pipes/pipe_input_system.h"

#include "engine/physics2d/physics2d.h"
#include "game/common/constants.h"
#include "game/common/names/physics_layers.h"
#include "game/common/tweening.h"
#include "game/play/pipes/merge_system.h"
#include "game/play/pipes/pipe_release_system.h"
#include "game/play/pipes/pipe_utils.h"

namespace TheGame::Scripts::Pipe {
namespace {

// A pipe that is taken up in the middle of its last drop's effect would keep that effect's passing
// position, or be paid for and then shrink away. A bought pipe that is not held is on its way out.
bool IsSettling(Entity pipe) {
    return pipe.HasComponent<PipeReleaseSuccessComp>() ||
           pipe.HasComponent<PipeReleaseFailComp>() || pipe.HasComponent<PipeSnapEffectComp>() ||
           pipe.HasComponent<UndoPipeEffectComp>() || pipe.HasComponent<ToMergeEffectComp>() ||
           pipe.HasComponent<UI::CreateFromPipeMenuComp>();
}

}  // namespace

void PipeInputComp::Hold(Entity pipe, const Vector2& touch) {
    LetGo();
    const Vector2 position(GetTransform(pipe)->Position());
    holdedPipeEntity = pipe;
    oldInputPos = Vector3(touch, 0);
    pipe.AddComponent(PipeReplacingComp{
        .inputTargetPos = position, .initialPos = position, .inputToObj = position - touch});
}

void PipeInputComp::LetGo() {
    const Entity pipe = std::exchange(holdedPipeEntity, Entity::Null);
    if (pipe.IsAlive()) pipe.AddTag<PipeReleaseTag>();
}

Ref<Engine::Collider2D> PipeBodyAt(const Vector2& point, QuarnGame::Temp& buffers) {
    const int count = Engine::Physics2D::OverlapCircle(
        point, QuarnGame::Constants::InputCirclecastRadius, buffers.colliderBuffer,
        Engine::LayerMask::Of(PhysicsLayers::PipeMeshColliderLayer()));
    return count > 0 ? buffers.colliderBuffer.front() : nullptr;
}

void PipeInputSystem::Update() {
    inputListenerFilter.ForEach([this](InputListenerComp& listener, PipeInputComp& hand) {
        const Vector2 touch(listener.input.InputRayAtZ(0));
        if (listener.input.isFingerDownThisFrameNoUI()) Pick(hand, touch);
        if (!hand.holdedPipeEntity.IsAlive()) return;
        // Asks whether the finger is up rather than whether it has just gone up: the frame of the
        // release may have passed while the level was paused.
        if (!listener.input.isFingerDown) {
            hand.LetGo();
            return;
        }
        auto& drag = hand.holdedPipeEntity.GetComponent<PipeReplacingComp>();
        drag.inputTargetPos = touch + drag.inputToObj;
        drag.isOnUI = listener.input.isOnUI;
    });
}

void PipeInputSystem::Pick(PipeInputComp& hand, const Vector2& touch) {
    hand.oldInputPos = Vector3(touch, 0);
    PipeUtils::Deselect(selectedPipeFilter);
    const auto body = PipeBodyAt(touch, *tempBuffer);
    Entity pipe = body ? QrnGetEntity(body->GetTransform()->Parent()) : Entity::Null;
    // A pipe on its flight lies over its partner and is as good as part of it already.
    if (Has<ToMergeEffectComp>(pipe)) pipe = pipe.GetComponent<ToMergeEffectComp>().toMergeEntity;
    if (!Has<PipeComp>(pipe) || pipe.HasTag<StaticPipeTag>() || pipe == hand.holdedPipeEntity ||
        IsSettling(pipe))
        return;
    // A partner is taken up as it will be when its merge and pop are over.
    manager->GetSystem<MergeSystem>()->Land(pipe);
    TweenRemove(pipe);
    PipeUtils::Select(pipe);
    hand.Hold(pipe, touch);
}

}  // namespace TheGame::Scripts::Pipe
