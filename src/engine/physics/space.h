#pragma once

#include "engine/math/vector.h"

namespace Engine {

class Collider;
class Collider2D;
class Rigidbody;
class Rigidbody2D;

/// Names the types of the 2D physics, for code that is written once for both spaces.
struct Space2D {
    using Vector = Vector2;
    using Collider = Collider2D;
    using Rigidbody = Rigidbody2D;
};

/// Names the types of the 3D physics.
struct Space3D {
    using Vector = Vector3;
    using Collider = Engine::Collider;
    using Rigidbody = Engine::Rigidbody;
};

inline Vector3 ToVector3(const Vector2& v) {
    return {v, 0};
}
inline Vector3 ToVector3(const Vector3& v) {
    return v;
}

}  // namespace Engine
