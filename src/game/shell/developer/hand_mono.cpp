/*
 * Moves, sizes and swaps the sprite of an on-screen hand from the pointer's input each frame.
 * Awake sets the starting look, and Update then works on the follow flag and the scale, which
 * persist between frames.
 */
#include "game/shell/developer/hand_mono.h"

#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace QuarnGame {
namespace {

namespace Input = Engine::Input;

constexpr float scalePerNotch = 0.1F;

}  // namespace

void HandMono::Awake() {
    // Goes through Resize so that the field and the transform start out equal.
    Resize(1);
    handImage->SetSprite(handUp);
    if (hideCursor) Engine::Device::SetCursorVisible(false);
    GetSceneObject()->GetBehaviourInChildren<Engine::Canvas>()->SetSortingOrder(sortingOrder);
}

void HandMono::Update() {
    if (followInput) FollowPointer();
    if (Input::Scroll() != 0) Resize(handScale + scalePerNotch * Input::Scroll());
    // Read after the move above, so a press that parks the hand takes effect from the next frame.
    if (Input::WasPressed(Engine::PointerButton::Secondary)) followInput = !followInput;
    handImage->SetSprite(Input::IsHeld() ? handDown : handUp);
}

void HandMono::FollowPointer() {
    const auto target = handContainer->ScreenPointToLocal(Input::PointerPosition());
    // With no point in the container, the hand stays where it is.
    if (!target) return;
    // Speed times frame time caps the step: at 100 units a second, a frame of 0.02 s moves the
    // hand 2 units at most.
    handTransform->SetLocalPosition(Engine::MoveTowards(handTransform->LocalPosition(),
                                                        Engine::Vector3(*target, 0),
                                                        handSpeed * Engine::Time::DeltaTime()));
}

void HandMono::Resize(float scale) {
    handScale = scale;
    handTransform->SetLocalScale(Engine::Vector3(handScale));
}

}  // namespace QuarnGame
