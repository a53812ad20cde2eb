#pragma once

#include "engine/math/vector.h"
#include "engine/reflect/describe.h"

namespace Engine {

/// An axis-aligned rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(const Vector2& min, const Vector2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    static constexpr Rect Unit() { return {0, 0, 1, 1}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return Min() + Size(); }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5F; }
    /// From `Min` at (0, 0) to `Max` at (1, 1).
    Vector2 PointAt(const Vector2& share) const { return Min() + Size() * share; }

    /// The low edges count as inside and the high ones do not, so neighbours share no point.
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const Rect&) const = default;

    ENGINE_DESCRIBE(Rect, (), x, y, width, height)
};

}  // namespace Engine
