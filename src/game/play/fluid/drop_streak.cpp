/*
 * Turns the object toward the body's velocity and sets its x scale from the speed. With seconds =
 * 0.1, a speed of 30 gives a length of 3, and a speed of 5 gives the minimum of 1.
 */
#include "game/play/fluid/drop_streak.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/scene/transform.h"

namespace TheGame::Scripts::Fluid {

void DropStreak::Update() {
    const Engine::Vector2 velocity = body->Velocity();
    const float heading = Engine::SignedAngle(Engine::Vector2(1, 0), velocity);
    const float length = std::max(1.0F, Engine::Magnitude(velocity) * seconds);
    GetTransform()->SetLocalRotation(Engine::AngleAxis(heading, Engine::Axis::forward));
    GetTransform()->SetLocalScale({length, 1, 1});
}

}  // namespace TheGame::Scripts::Fluid
