#pragma once

#include "game/common/constants.h"
#include "game/common/vocabulary.h"

namespace TheGame::Scripts::Pipe {

class WorldPosSnapToGrid final : public Behaviour {
public:
    /// The centre of the unit cell that the point is in, at the point's own depth.
    static Vector3 SnapToGrid(const Vector3& worldPos) {
        return {glm::floor(Vector2(worldPos)) + QuarnGame::Constants::GridSize / 2.0F, worldPos.z};
    }
};

}  // namespace TheGame::Scripts::Pipe
