#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace TheGame::Scripts::Pipe {

/// Draws a held pipe in front of the others, whose layers would otherwise interleave with its own.
/// It belongs on one of the pipe's switchable colliders, which are off exactly while it is held.
class HeldPipeLift final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> model;
    float height = 0;  ///< toward the camera

private:
    void OnEnable() override { LiftTo(0); }
    void OnDisable() override { LiftTo(height); }

    void LiftTo(float lift) const {
        if (model) model->SetLocalPosition({Engine::Vector2(model->LocalPosition()), -lift});
    }

    ENGINE_DESCRIBE(HeldPipeLift, (Engine::Behaviour), model, height)
};

}  // namespace TheGame::Scripts::Pipe
