#pragma once

#include "game/common/vocabulary.h"

namespace QuarnGame::Collectibles {

struct PlayerMoveComp : IComponent {
    float speed = 0;

    bool operator==(const PlayerMoveComp&) const = default;
    ENGINE_DESCRIBE(PlayerMoveComp, (), speed)
};

class PlayerMoveSerialized final : public SerializedComponent<PlayerMoveComp> {
public:
    float playerSpeed = 10;

    void OnValidate() override { component.speed = playerSpeed; }

    ENGINE_DESCRIBE(PlayerMoveSerialized, (SerializedComponent<PlayerMoveComp>), playerSpeed)
};

/// Runs a player forward, steered by A and D. The levels do not register it.
class PlayerSimpleMoveSystem final : public System {
public:
    void Update() override;

private:
    Filter<TransformComp, PlayerMoveComp> filterPlayerComp;

    ENGINE_DESCRIBE(PlayerSimpleMoveSystem, (System), filterPlayerComp)
};

}  // namespace QuarnGame::Collectibles
