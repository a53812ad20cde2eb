#pragma once

#include <span>

#include "engine/math/vector.h"
#include "engine/reflect/describe.h"

namespace Engine {

/// An axis-aligned box. Its faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5F, max - min};
    }

    /// The smallest box that holds the points; for none, the origin.
    static Bounds Around(std::span<const Vector3> points) {
        if (points.empty()) return {};
        Vector3 min = points.front();
        Vector3 max = min;
        for (const Vector3& point : points) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        return FromMinMax(min, max);
    }

    /// Larger by the margin on every side.
    Bounds Grown(float margin) const { return {center, size + 2 * margin}; }

    Vector3 Extents() const { return size * 0.5F; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }

    bool Contains(const Vector3& point) const { return Intersects({point, Vector3(0)}); }

    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(Min(), other.Max())) &&
               glm::all(glm::lessThanEqual(other.Min(), Max()));
    }

    void Encapsulate(const Vector3& point) { Encapsulate(Bounds{point, Vector3(0)}); }

    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The smallest axis-aligned box around this one after the matrix has moved it.
    Bounds Transformed(const Matrix4& matrix) const {
        Bounds moved{Vector3(matrix * Vector4(center, 1)), Vector3(0)};
        for (int axis = 0; axis < 3; ++axis)
            moved.size += glm::abs(Vector3(matrix[axis]) * size[axis]);
        return moved;
    }

    bool operator==(const Bounds&) const = default;

    ENGINE_DESCRIBE(Bounds, (), center, size)
};

}  // namespace Engine
