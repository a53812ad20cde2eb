#pragma once

#include "engine/ui/image.h"
#include "game/common/vocabulary.h"

namespace TheGame::Scripts::Tutorial {

enum class HandStatus { Appearing, Moving, Disseapering, Wait };

// The length of each phase, in seconds.
constexpr float HandAppearingTime = 0.2F;
constexpr float HandMovingTime = 1;
constexpr float HandDisappearingTime = 0.2F;
constexpr float HandWaitTime = 0.5F;

/// The hand that shows a step's move, over and over.
struct HandMovementComp : IComponent {
    Ref<Transform> targetTransform;    ///< on the board
    Ref<Transform> currenInitialPos;   ///< the step's pipe once there is one, until then the slot
    Ref<Transform> initialPos;         ///< the card slot
    Entity pipeEntity = Entity::Null;  ///< the step's pipe
    Ref<Transform> hand;
    Ref<Engine::Image> handImage;
    Timer timer{HandAppearingTime};
    HandStatus handStatus = HandStatus::Appearing;
    bool stop = false;  ///< the move has been made

    void SetAlpha(float alpha) const {
        handImage->SetColor(handImage->GetColor().WithAlpha(alpha));
    }

    /// Takes the pipe as the step's own if it has none, and lets go of one that is gone.
    void Adopt(Entity pipe);
    /// Out of sight at `start`, ready to appear.
    void Rewind(const Vector3& start);
    /// One frame of the move from `start` to `end`, both in screen pixels.
    void Animate(const Vector3& start, const Vector3& end);

    bool operator==(const HandMovementComp&) const = default;
};

}  // namespace TheGame::Scripts::Tutorial
