#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace Engine {
class Collider;
class Collider2D;
}  // namespace Engine

namespace QuarnGame {

/// Scratch buffers that the systems' physics queries share, so that no frame allocates. A query
/// reports no more than its buffer holds.
struct Temp {
    struct RaycastHit {
        Engine::Ref<Engine::Collider> collider;
        Engine::Vector3 point;
    };

    Temp(int colliderBufferSize, int raycastBufferSize)
        : colliderBuffer(colliderBufferSize),
          collider3DBuffer(colliderBufferSize),
          raycastHitBuffer(raycastBufferSize) {}

    std::vector<Engine::Ref<Engine::Collider2D>> colliderBuffer;
    std::vector<Engine::Ref<Engine::Collider>> collider3DBuffer;
    std::vector<RaycastHit> raycastHitBuffer;
};

}  // namespace QuarnGame
