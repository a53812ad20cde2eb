/*
 * Carries a pipe from the moment it is let go until it rests, merges or vanishes. `DecideReleases`
 * turns the finished drag into a merge flight, an accepted drop or a refused one. The next frame
 * acts on the latter two: an accepted pipe is put down, after a short slide if it snaps, and a
 * refused one slides back. A bought pipe is paid for when it is accepted or starts to merge, and
 * shrinks away unpaid otherwise.
 */
#include "game/play/pipes/pipe_release_system.h"

#include "game/common/constants.h"
#include "game/common/tweening.h"
#include "game/play/pipes/merge_system.h"
#include "game/play/pipes/pipe_utils.h"
#include "game/play/pipes/wrong_replacing_effect_system.h"
#include "game/play/save/level_data.h"
#include "game/play/save/save_system.h"
#include "game/play/shop/buy_pipe_system.h"

namespace TheGame::Scripts::Pipe {
namespace {

namespace Constants = QuarnGame::Constants;
using UI::CreateFromPipeMenuComp;

constexpr float snapTime = 0.05F;
constexpr float undoTime = 0.2F;
constexpr float unmovedDistance = 0.1F;  // a bought pipe dropped this near its start was not wanted
constexpr float popStepTime = 0.075F;
constexpr std::array popScales{0.6F, 1.3F, 1.0F};

// The tween owns the pipe's end: the entity is destroyed after the shrinking, so callers must not
// count on it later.
void ShrinkAway(Entity pipe, const Vector3& position) {
    GetTransform(pipe)->SetPosition(position);
    Tween(pipe)
        .ScaleTo(PipeReleaseSystem::EffectTime, Vector3(0), Easing::Linear)
        .DestroyEntity()
        .Start();
}

void Pop(Entity partner) {
    // A pop that is still running would lend this one its passing scale.
    TweenRemove(partner);
    // Checked after the removal, because the scale can be read only from a living partner.
    if (!partner.IsAlive()) return;
    const Vector3 scale = GetTransform(partner)->LocalScale();
    // Waits as long as the merge flight lasts, so the pop begins about when the pipe arrives.
    auto& tween = Tween(partner).Wait(Constants::MergeTime);
    // Each factor applies to the scale read above, not to the previous step: a scale of 2 goes to
    // 1.2, 2.6 and back to 2. The last factor must stay 1, or each merge would leave the partner
    // at another size.
    for (const float factor : popScales) tween.ScaleTo(popStepTime, scale * factor, Easing::Linear);
    tween.Start();
}

// Only a pipe that still carries its purchase can count as unwanted; a drop 0.05 from its start
// does, one exactly 0.1 away does not.
bool IsLeftWhereMade(Entity pipe, const Vector3& target, const Vector3& start) {
    return pipe.HasComponent<CreateFromPipeMenuComp>() &&
           Engine::Distance(target, start) < unmovedDistance;
}

/// True once the slide is over.
template <class Effect>
bool Slide(Transform& transform, Effect& effect, float (*ease)(float)) {
    // The position is set before the timer advances, so the first step shows the start. The step
    // that returns true has not yet drawn the end, which is why the callers put the pipe on its
    // target themselves.
    transform.SetPosition(
        Engine::Lerp(effect.initialPos, effect.targetPos, ease(effect.timer.NormalizedTime())));
    return effect.timer.Update(DTime::deltaTime);
}

}  // namespace

void PipeReleaseSystem::Update() {
    PlaceAcceptedPipes();
    ReturnRefusedPipes();
    StepSnapEffects();
    StepUndoEffects();
    // Must stand between the steps that read the outcomes and the one that adds them. Any earlier,
    // and outcomes would vanish before they were carried out; after `DecideReleases`, it would
    // wipe the new ones.
    ClearOutcomes();
    DecideReleases();  // last: its outcomes are carried out next frame
}

void PipeReleaseSystem::PlaceAcceptedPipes() {
    releaseSuccessFilter.ForEach(
        [this](Entity pipe, PipeComp&, TransformComp& link, PipeReleaseSuccessComp& drop) {
            // Comes before the charge, so that an unwanted pipe costs nothing.
            if (IsLeftWhereMade(pipe, drop.targetPos, drop.initialPos)) {
                ShrinkAway(pipe, drop.initialPos);
                return;
            }
            ChargeIfBought(pipe);
            if (drop.canSnap) {
                // The slide starts where the pipe is now; `drop.initialPos` is where the drag
                // began.
                pipe.AddComponent(PipeSnapEffectComp{.targetPos = drop.targetPos,
                                                     .initialPos = link.transform->Position(),
                                                     .timer = Timer(snapTime)});
            } else {
                PipeUtils::PutDown(*manager, pipe, drop.targetPos);
            }
        });
}

void PipeReleaseSystem::ReturnRefusedPipes() {
    releaseFailFilter.ForEach(
        [](Entity pipe, PipeComp&, TransformComp& link, PipeReleaseFailComp& drop) {
            // The ends change roles here: the start of the drag becomes the target of the slide.
            pipe.AddComponent(UndoPipeEffectComp{.targetPos = drop.initialPos,
                                                 .initialPos = link.transform->Position(),
                                                 .timer = Timer(undoTime)});
            if (pipe.HasComponent<CreateFromPipeMenuComp>()) ShrinkAway(pipe, drop.targetPos);
        });
}

void PipeReleaseSystem::StepSnapEffects() {
    snapEffectFilter.ForEach([this](Entity pipe, TransformComp& link, PipeSnapEffectComp& effect) {
        if (!Slide(*link.transform, effect, Easing::SmoothStart6)) return;
        pipe.RemoveComponent<PipeSnapEffectComp>();
        PipeUtils::PutDown(*manager, pipe, effect.targetPos);
    });
}

void PipeReleaseSystem::StepUndoEffects() {
    undoEffectFilter.ForEach([](Entity pipe, TransformComp& link, UndoPipeEffectComp& effect) {
        if (!Slide(*link.transform, effect, Easing::Linear)) return;
        pipe.RemoveComponent<UndoPipeEffectComp>();
        link.transform->SetPosition(effect.targetPos);
        PipeUtils::PrepareToPipeReleasing(pipe, pipe.GetComponent<PipeComp>());
    });
}

void PipeReleaseSystem::ClearOutcomes() {
    pipeReleaseSuccessFilter.RemoveComponentAll<PipeReleaseSuccessComp>();
    pipeReleaseFailFilter.RemoveComponentAll<PipeReleaseFailComp>();
}

void PipeReleaseSystem::DecideReleases() {
    pipeReleaseFilter.ForEach(
        [this](Entity pipe, PipeReplacingComp& drag, PipeComp&, TransformComp&) {
            pipe.RemoveTag<PipeReleaseTag>();
            pipe.RemoveComponent<PipeReplacingComp>();
            // The drag works in the plane, so z is set to 0 for both ends.
            const Vector3 target(drag.snapPos, 0);
            const Vector3 start(drag.initialPos, 0);
            // A bought pipe let go where it was made was not wanted, whatever lies under it.
            if (drag.canMerge && !IsLeftWhereMade(pipe, target, start)) {
                StartMerge(pipe, drag.otherPipeEntity);
            } else if (drag.canPlaced) {
                // A bought pipe left at its start skips the merge above and comes out as accepted
                // or refused. Either way it shrinks away unpaid in the next frame.
                pipe.AddComponent(PipeReleaseSuccessComp{
                    .targetPos = target, .initialPos = start, .canSnap = drag.canSnap});
            } else {
                pipe.AddComponent(WrongReplacingComp{});
                pipe.AddComponent(PipeReleaseFailComp{.targetPos = target, .initialPos = start});
            }
        });
}

void PipeReleaseSystem::StartMerge(Entity pipe, Entity partner) {
    // Paid at the start of the flight, not on landing. If the partner is gone by then,
    // `MergeSystem` puts the pipe down in its place and the purchase stands.
    ChargeIfBought(pipe);
    pipe.AddComponent(ToMergeEffectComp{.toMergeEntity = partner,
                                        .timer = Timer(Constants::MergeTime),
                                        .initialPos = GetTransform(pipe)->Position()});
    if (partner.IsAlive()) Pop(partner);
    // Saves the pipe although it is about to be absorbed, so that a paid pipe has its record
    // during the flight too. `MergeSystem::Absorb` removes that record when the partner rises.
    manager->GetSystem<Save::SaveSystem>()->SavePipe(pipe);
}

void PipeReleaseSystem::ChargeIfBought(Entity pipe) {
    // Pipes without this component move and merge for free.
    if (!pipe.HasComponent<CreateFromPipeMenuComp>()) return;
    LevelData::Spend(pipe.GetComponent<CreateFromPipeMenuComp>().price);
    manager->GetSystem<UI::BuyPipeSystem>()->RefreshCard(pipe);
}

}  // namespace TheGame::Scripts::Pipe
