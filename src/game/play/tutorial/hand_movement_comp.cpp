/*
 * Plays the tutorial hand's loop as a state machine of four timed phases, about 1.9 seconds a
 * round. Adopt chooses where the move starts, and Animate advances it until Wait ends in Rewind.
 */
#include "game/play/tutorial/hand_movement_comp.h"

namespace TheGame::Scripts::Tutorial {
namespace {

void Enter(HandMovementComp& movement, HandStatus phase, float duration) {
    movement.handStatus = phase;
    movement.timer = Timer(duration);
}

}  // namespace

void HandMovementComp::Adopt(Entity pipe) {
    if (pipeEntity.IsNull()) pipeEntity = pipe;
    // Also clears the pipe adopted earlier once it has died, so a later call can take another;
    // meanwhile the start falls back to the slot.
    if (!pipeEntity.IsAlive()) pipeEntity = Entity::Null;
    currenInitialPos = pipeEntity.IsNull() ? initialPos : GetTransform(pipeEntity);
}

void HandMovementComp::Rewind(const Vector3& start) {
    SetAlpha(0);
    hand->SetPosition(start);
    Enter(*this, HandStatus::Appearing, HandAppearingTime);
}

void HandMovementComp::Animate(const Vector3& start, const Vector3& end) {
    timer.Update(DTime::deltaTime);
    // Clamped, so a long frame can't carry the hand past its target.
    const float t = Engine::Clamp01(timer.NormalizedTime());
    switch (handStatus) {
        case HandStatus::Appearing:
            SetAlpha(t);
            if (timer.Done()) Enter(*this, HandStatus::Moving, HandMovingTime);
            break;
        case HandStatus::Moving:
            hand->SetPosition(Engine::Lerp(start, end, t));
            if (timer.Done()) Enter(*this, HandStatus::Disseapering, HandDisappearingTime);
            break;
        case HandStatus::Disseapering:
            SetAlpha(1 - t);
            if (timer.Done()) Enter(*this, HandStatus::Wait, HandWaitTime);
            break;
        case HandStatus::Wait:
            if (timer.Done()) Rewind(start);
            break;
    }
}

}  // namespace TheGame::Scripts::Tutorial
