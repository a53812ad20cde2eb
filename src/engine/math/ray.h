#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// A half-line. Its direction has length 1, or 0 when it was given none.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction)
        : origin(origin), direction(Normalized(direction)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    bool operator==(const Ray&) const = default;
};

}  // namespace Engine
