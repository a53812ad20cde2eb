#pragma once

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace QuarnGame {

/// A hand that follows the pointer, for screen recordings. The wheel sizes it, and the secondary
/// button parks and releases it.
class HandMono final : public Engine::Behaviour {
public:
    static float GetScale() { return 1; }
    /// Does nothing: only the wheel sizes the hand.
    static void SetScale(float /*scale*/) {}

    std::shared_ptr<Engine::Sprite> handUp;
    std::shared_ptr<Engine::Sprite> handDown;
    Engine::Ref<Engine::RectTransform> handContainer;
    Engine::Ref<Engine::Image> handImage;
    Engine::Ref<Engine::RectTransform> handTransform;
    float handSpeed = 100;  ///< the container's units a second
    bool hideCursor = true;
    float handScale = 1;
    int sortingOrder = 3;
    bool followInput = true;

private:
    void Awake() override;
    void Update() override;

    void FollowPointer();
    void Resize(float scale);

    ENGINE_DESCRIBE(HandMono, (Engine::Behaviour), handUp, handDown, handContainer, handImage,
                    handTransform, handSpeed, hideCursor, sortingOrder, followInput)
};

}  // namespace QuarnGame
