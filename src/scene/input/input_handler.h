#pragma once

#include "scene/vocabulary.h"

namespace Quarn::QuarnEcsIntegration {
namespace Input {

/// Where the input system gets the pointer from. Injecting one replaces the engine's.
class IInputHandler {
public:
    virtual ~IInputHandler() = default;

    virtual bool InputOnUI() = 0;
    virtual bool FingerDownThisFrame() = 0;
    /// Pixels.
    virtual Vector3 FingerScreenPos() = 0;
    virtual bool FingerDown() = 0;
    virtual bool IsFingerUpThisFrame() = 0;
};

/// The engine's primary pointer: the mouse, or the first finger.
class InputHandler final : public IInputHandler {
public:
    bool InputOnUI() override;
    bool FingerDownThisFrame() override;
    Vector3 FingerScreenPos() override;
    bool FingerDown() override;
    bool IsFingerUpThisFrame() override;
};

/// Reserved for helpers over the pointer; it has none.
namespace InputUtils {}

}  // namespace Input

/// Reserved for playing recorded input back. It has no operations, and is no `IInputHandler`.
class ReplayInputHandler {};

}  // namespace Quarn::QuarnEcsIntegration
