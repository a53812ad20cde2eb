#pragma once

#include "game/play/pipes/pipe_replacing_system.h"

namespace TheGame::Scripts::Pipe {

/// An accepted drop, from the frame of the release to the next.
struct PipeReleaseSuccessComp : IComponent {
    Vector3 targetPos;
    Vector3 initialPos;  ///< where the drag began
    bool canSnap = false;

    bool operator==(const PipeReleaseSuccessComp&) const = default;
};

/// A refused drop, from the frame of the release to the next.
struct PipeReleaseFailComp : IComponent {
    Vector3 targetPos;
    Vector3 initialPos;  ///< where the drag began

    bool operator==(const PipeReleaseFailComp&) const = default;
};

/// A pipe easing onto the opening that it snapped to.
struct PipeSnapEffectComp : IComponent {
    Vector3 targetPos;
    Vector3 initialPos;
    Timer timer;

    bool operator==(const PipeSnapEffectComp&) const = default;
};

/// A refused pipe sliding back.
struct UndoPipeEffectComp : IComponent {
    Vector3 targetPos;
    Vector3 initialPos;
    Timer timer;

    bool operator==(const UndoPipeEffectComp&) const = default;
};

/// Decides whether a pipe that was let go merges, stays or goes back, and carries that out.
class PipeReleaseSystem final : public System {
public:
    static constexpr float EffectTime = 0.1F;  ///< of a bought pipe shrinking away

    void Update() override;

private:
    void PlaceAcceptedPipes();
    void ReturnRefusedPipes();
    void StepSnapEffects();
    void StepUndoEffects();
    void ClearOutcomes();
    void DecideReleases();
    void StartMerge(Entity pipe, Entity partner);
    void ChargeIfBought(Entity pipe);

    Filter<PipeReplacingComp, PipeComp, TransformComp> pipeReleaseFilter =
        Filter<PipeReplacingComp, PipeComp, TransformComp>().Tag<PipeReleaseTag>();
    Filter<PipeComp, TransformComp, PipeReleaseSuccessComp> releaseSuccessFilter;
    Filter<PipeComp, TransformComp, PipeReleaseFailComp> releaseFailFilter;
    Filter<TransformComp, PipeSnapEffectComp> snapEffectFilter;
    Filter<TransformComp, UndoPipeEffectComp> undoEffectFilter;
    Filter<PipeComp, PipeReleaseSuccessComp> pipeReleaseSuccessFilter;
    Filter<PipeComp, PipeReleaseFailComp> pipeReleaseFailFilter;

    ENGINE_DESCRIBE(PipeReleaseSystem, (System), pipeReleaseFilter, releaseSuccessFilter,
                    releaseFailFilter, snapEffectFilter, undoEffectFilter, pipeReleaseSuccessFilter,
                    pipeReleaseFailFilter)
};

}  // namespace TheGame::Scripts::Pipe
