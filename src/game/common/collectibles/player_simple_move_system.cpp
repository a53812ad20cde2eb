/*
 * Moves every entity that has both components along one direction, worked out once a frame from
 * the keys; scaling by the frame's time keeps the pace independent of the frame rate.
 */
#include "game/common/collectibles/player_simple_move_system.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace QuarnGame::Collectibles {

void PlayerSimpleMoveSystem::Update() {
    Vector3 steering;
    if (Engine::Input::IsHeld(Engine::Key::A)) steering = -Engine::Axis::right;
    // Tested after A, so D wins when both are held.
    if (Engine::Input::IsHeld(Engine::Key::D)) steering = Engine::Axis::right;
    // Normalising keeps a steered player at the same speed: sideways and forward become about 0.71
    // each.
    const Vector3 direction = Engine::Normalized(steering + Engine::Axis::forward);
    filterPlayerComp.ForEach([&](TransformComp& link, PlayerMoveComp& player) {
        link.transform->SetPosition(link.transform->Position() +
                                    direction * player.speed * Engine::Time::DeltaTime());
    });
}

}  // namespace QuarnGame::Collectibles
