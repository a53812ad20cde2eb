#pragma once

#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/behaviour.h"

namespace TheGame::Scripts::Fluid {

/// Stretches its object along a drop's velocity. Drops draw apart as they speed up, and their
/// streaks grow by as much, so a stream stays in one piece however far it falls.
class DropStreak final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Rigidbody2D> body;
    float seconds = 0;  ///< the streak is as long as the way covered in this time, and at least 1

private:
    void Update() override;

    ENGINE_DESCRIBE(DropStreak, (Engine::Behaviour), body, seconds)
};

}  // namespace TheGame::Scripts::Fluid
