/*
 * Moves one tutorial entity through three steps, with the current step marked by a tag or
 * component on it. Within a step, HandMovementComp tells the two halves apart: without it the
 * delay runs down, and once ShowHand has added it the step's check watches the player's pipe.
 * EndStep removes it again, which leads into the next step's delay. HandMovement runs last in the
 * frame and picks the pipe, so the checks work with the one adopted a frame earlier.
 */
#include "game/play/tutorial/tutorial_system.h"

#include "game/play/camera/camera_movement_system.h"
#include "game/play/map/world_map_system.h"
#include "game/play/money/money_collector_system.h"
#include "game/play/pipes/pipe_release_system.h"
#include "game/play/save/level_data.h"
#include "game/play/shop/event_trigger_ui_system.h"
#include "lib/containers/checked_index.h"

namespace TheGame::Scripts::Tutorial {
namespace {

using CamMovement::CameraMovementSystem;
using MoneyCollector::MoneyCollectorSystem;
using WorldMap::WorldMapSystem;

constexpr float targetRadius = 2;
constexpr float delayBetweenSteps = 0.1F;

// A step ends when the money has passed its amount, and leaves the player exactly that.
constexpr int moneyAfterPlacing = 10;
constexpr int moneyAfterSnapping = 25;

// The disabled flag makes BuyPipeSystem skip the slot when it shows what is affordable. Without
// it, that pass would set the button again by money alone.
void SwitchSlot(Entity slot, bool on) {
    auto& pointerDown = slot.GetComponent<UI::PointerDownComp>();
    pointerDown.disabled = !on;
    pointerDown.button->SetInteractable(on);
}

void SwitchRestOfShop(const TutorialComp& tutorial, bool on) {
    for (const Entity slot : Items(tutorial.disabledBuyButtonEntities)) SwitchSlot(slot, on);
    Quarn::QuarnEcsIntegration::GetGameObject(tutorial.rerollButtonEntity)
        ->GetBehaviour<Engine::Button>()
        ->SetInteractable(on);
}

void ShowHand(Entity entity, const TutorialComp& tutorial, Ref<Transform> target) {
    const Ref<Transform> slot = GetTransform(tutorial.usedbuyPipeButton);
    HandMovementComp movement{.targetTransform = target,
                              .currenInitialPos = slot,
                              .initialPos = slot,
                              .hand = tutorial.hand->GetTransform(),
                              .handImage = tutorial.handImage};
    // Done before the component is added, so the copy on the entity begins hidden at the slot with
    // a fresh timer.
    movement.Rewind(slot->Position());
    entity.AddComponent(movement);
}

/// False too for a pipe that was let go only to shrink away or to merge.
bool IsOnBoard(Entity pipe) {
    // Life is checked first, so that components are asked only of a live pipe. A pipe that still
    // has CreateFromPipeMenuComp is not yet paid for.
    return pipe.IsAlive() && !pipe.HasComponent<Pipe::PipeReplacingComp>() &&
           !pipe.HasComponent<UI::CreateFromPipeMenuComp>() &&
           !pipe.HasComponent<Merge::ToMergeEffectComp>();
}

// Sets the money rather than adding to it: a player who ends the first step with 13 goes on with
// 10.
void EndStep(Entity entity, TutorialComp& tutorial, int money) {
    LevelData::SetMoney(money);
    tutorial.delayTimer.Restart(delayBetweenSteps);
    entity.RemoveComponent<HandMovementComp>();
}

}  // namespace

void TutorialSystem::Awake() {
    active = !tutorialFilter.IsEmpty();
    camera = Engine::Camera::Main();
    tutorialFilter.ForEach([](Entity entity, TutorialComp& tutorial) {
        tutorial.tutorialCanvas->SetActive(false);
        tutorial.tutorialCanvas->SetActive(true);
        SwitchRestOfShop(tutorial, false);
        // Even the slot the player will use starts switched off; TeachPlacing turns it on together
        // with the first hand.
        SwitchSlot(tutorial.usedbuyPipeButton, false);
        tutorial.handImage->SetColor(tutorial.handImage->GetColor().WithAlpha(0));
        entity.AddTag<FirstTutorialTag>();
    });
}

void TutorialSystem::Update() {
    TeachPlacing();
    TeachSnapping();
    TeachMerging();
    HandMovement();
}

void TutorialSystem::TeachPlacing() {
    firstStartTutorialFilter.ForEach([this](Entity entity, TutorialComp& tutorial) {
        SetActive<CameraMovementSystem>(false);
        SetActive<WorldMapSystem>(false);
        if (!tutorial.delayTimer.Update(DTime::deltaTime)) return;
        ShowHand(entity, tutorial, tutorial.targetPointToEarnMoney);
        SwitchSlot(tutorial.usedbuyPipeButton, true);
    });
    firstTutorialCheckFilter.ForEach(
        [this](Entity entity, TutorialComp& tutorial, HandMovementComp& hand) {
            const Entity pipe = hand.pipeEntity;
            if (!IsOnBoard(pipe)) return;
            // Once a pipe is adopted, currenInitialPos is the pipe's own transform, so this
            // measures pipe to target. A distance of 1.9 counts, exactly 2 does not.
            const bool onTarget = Engine::Distance(hand.currenInitialPos->Position(),
                                                   hand.targetTransform->Position()) < targetRadius;
            // Money is collected only while the pipe is on target. Placed elsewhere it ends
            // nothing, and the hand goes on showing the move, now from where the pipe lies.
            SetActive<MoneyCollectorSystem>(onTarget);
            if (!onTarget) return;
            hand.stop = true;
            hand.SetAlpha(0);
            // Exactly 10 is not enough; the step ends at 11 or more.
            if (LevelData::Money() <= moneyAfterPlacing) return;

            SetActive<MoneyCollectorSystem>(false);
            // Takes the pipe out of pipeFilter, so the next step's hand won't adopt it as its own.
            pipe.AddTag<Pipe::StaticPipeTag>();
            tutorial.lastPlacedEntity = pipe;
            EndStep(entity, tutorial, moneyAfterPlacing);
            entity.RemoveTag<FirstTutorialTag>();
            entity.AddComponent<SecondTutorialComp>();
        });
}

void TutorialSystem::TeachSnapping() {
    secondStartTutorialFilter.ForEach(
        [](Entity entity, TutorialComp& tutorial, SecondTutorialComp&) {
            if (!tutorial.delayTimer.Update(DTime::deltaTime)) return;
            const PipeComp& placed = tutorial.lastPlacedEntity.GetComponent<PipeComp>();
            // The hand points at the first input of the pipe placed in step one, so that pipe must
            // still exist and have an input.
            ShowHand(entity, tutorial, ::QuarnLib::At(Items(placed.pipeInputPositions), 0));
        });
    secondTutorialCheckFilter.ForEach([this](Entity entity, TutorialComp& tutorial,
                                             HandMovementComp& hand, SecondTutorialComp& step) {
        if (step.snap) hand.SetAlpha(0);
        // Stands ahead of the snap check, so the step ends in a later frame than the snap at the
        // earliest. By then the collectors, switched on by the snap, can bring the money above 25.
        if (step.snap && LevelData::Money() > moneyAfterSnapping) {
            SetActive<MoneyCollectorSystem>(false);
            SetActive<WorldMapSystem>(true);
            EndStep(entity, tutorial, moneyAfterSnapping);
            entity.RemoveComponent<SecondTutorialComp>();
            entity.AddTag<ThirdTutorialTag>();
        }
        const Entity pipe = hand.pipeEntity;
        if (Has<Pipe::PipeReleaseSuccessComp>(pipe) &&
            pipe.GetComponent<Pipe::PipeReleaseSuccessComp>().canSnap) {
            step.snap = hand.stop = true;
            pipe.AddTag<Pipe::StaticPipeTag>();
            SetActive<MoneyCollectorSystem>(true);
        }
    });
}

void TutorialSystem::TeachMerging() {
    thirdStartTutorialFilter.ForEach([](Entity entity, TutorialComp& tutorial) {
        if (tutorial.delayTimer.Update(DTime::deltaTime))
            ShowHand(entity, tutorial, GetTransform(tutorial.lastPlacedEntity));
    });
    thirdTutorialCheckFilter.ForEach(
        [this](Entity entity, TutorialComp& tutorial, HandMovementComp& hand) {
            // A merge of any pipes completes the step, not just one with the hand's pipe. The
            // entity is then destroyed, so no EndStep is needed and the money stays as it is.
            if (toMergeEffectFilter.IsEmpty()) return;
            hand.SetAlpha(0);
            Finish(entity, tutorial);
        });
}

void TutorialSystem::Finish(Entity entity, const TutorialComp& tutorial) {
    // Reads the tutorial component, so it must come before the entity that owns it is destroyed.
    // The map needs no switching here, having come back at the end of step two.
    SwitchRestOfShop(tutorial, true);
    SetActive<CameraMovementSystem>(true);
    SetActive<MoneyCollectorSystem>(true);
    entity.Destroy();
    // Frees the pipes that the earlier steps had pinned with the tag.
    staticPipeFilter.RemoveTagAll<Pipe::StaticPipeTag>();
}

void TutorialSystem::HandMovement() {
    handMovementFilter.ForEach([this](HandMovementComp& hand) {
        hand.Adopt(LastOf(pipeFilter));
        // A slot's position is in screen pixels already.
        const Vector3 from = hand.currenInitialPos->Position();
        // A pipe lies in world space, so its position is converted to match the slot's and the
        // target's screen pixels.
        const Vector3 start = hand.pipeEntity.IsNull() ? from : camera->WorldToScreenPoint(from);
        // While a pipe is being moved, the hand is held hidden at its start, so the demonstration
        // begins afresh when the pipe is let go.
        if (!replacingPipeFilter.IsEmpty()) {
            hand.Rewind(start);
        } else if (!hand.stop) {
            hand.Animate(start, camera->WorldToScreenPoint(hand.targetTransform->Position()));
        }
    });
}

}  // namespace TheGame::Scripts::Tutorial
