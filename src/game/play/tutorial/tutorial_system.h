/*
 * Selects the tutorial's work through filters, so that the entity's tags and components decide
 * which step's code runs. Each step has a start filter that excludes HandMovementComp and a check
 * filter that requires it, so adding or removing that one component switches between them.
 */
#pragma once

#include "engine/render/camera.h"
#include "game/play/pipes/merge_system.h"
#include "game/play/pipes/pipe_replacing_system.h"
#include "game/play/tutorial/hand_movement_comp.h"
#include "game/play/tutorial/tutorial_comp.h"

namespace TheGame::Scripts::Tutorial {

/// Leads the player through the three steps. It holds the camera, the map and the collectors back
/// as needed, and sets the money between steps so that every player can afford just the next pipe.
class TutorialSystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    using PipeComp = Pipe::PipeComp;
    using Pipes = Filter<PipeComp, TransformComp>;
    using Waiting = Filter<TutorialComp>;
    using Showing = Filter<TutorialComp, HandMovementComp>;

    void TeachPlacing();
    void TeachSnapping();
    void TeachMerging();
    void HandMovement();
    void Finish(Entity entity, const TutorialComp& tutorial);

    // Flips another system's active flag through the shared manager. The system must be registered
    // there, as the result is used unchecked.
    template <class OtherSystem>
    void SetActive(bool value) {
        manager->GetSystem<OtherSystem>()->active = value;
    }

    Filter<TutorialComp> tutorialFilter;
    Waiting firstStartTutorialFilter =
        Waiting().Tag<FirstTutorialTag>().Exclude<HandMovementComp>();
    Showing firstTutorialCheckFilter = Showing().Tag<FirstTutorialTag>();
    // Needs no tag: SecondTutorialComp marks the step and also carries its snap flag.
    Filter<TutorialComp, SecondTutorialComp> secondStartTutorialFilter =
        Filter<TutorialComp, SecondTutorialComp>().Exclude<HandMovementComp>();
    Filter<TutorialComp, HandMovementComp, SecondTutorialComp> secondTutorialCheckFilter;
    Waiting thirdStartTutorialFilter =
        Waiting().Tag<ThirdTutorialTag>().Exclude<HandMovementComp>();
    Showing thirdTutorialCheckFilter = Showing().Tag<ThirdTutorialTag>();
    Filter<HandMovementComp> handMovementFilter;
    Filter<Merge::ToMergeEffectComp, TransformComp> toMergeEffectFilter;
    // Pipes from finished steps are tagged static, which leaves the current step's pipe for the
    // hand to adopt.
    Pipes pipeFilter = Pipes().ExcludeTag<Pipe::StaticPipeTag>();
    // Used at the end to untag those pipes.
    Pipes staticPipeFilter = Pipes().Tag<Pipe::StaticPipeTag>();
    // Has a match while a pipe is being moved, which keeps the hand hidden.
    Filter<PipeComp, Pipe::PipeReplacingComp> replacingPipeFilter;
    Ref<Engine::Camera> camera;

    ENGINE_DESCRIBE(TutorialSystem, (System), tutorialFilter, firstStartTutorialFilter,
                    firstTutorialCheckFilter, secondStartTutorialFilter, secondTutorialCheckFilter,
                    thirdStartTutorialFilter, thirdTutorialCheckFilter, handMovementFilter,
                    toMergeEffectFilter, pipeFilter, staticPipeFilter, replacingPipeFilter)
};

}  // namespace TheGame::Scripts::Tutorial
