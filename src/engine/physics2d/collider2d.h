#pragma once

#include <vector>

#include "engine/physics/collider_base.h"

namespace Engine {

class Pieces2D;

/// A shape in the xy plane; z plays no part.
class Collider2D : public ColliderBase {
public:
    /// Where the shape's origin lies in the object's space.
    const Vector2& Offset() const { return offset; }
    void SetOffset(const Vector2& value) { Reshape(offset, value); }

    /// For the world: adds the shape, about its own origin.
    virtual void Build(Pieces2D& pieces) const = 0;

protected:
    void Validate() const override;

private:
    PhysicsWorld& World() const final;

    Vector2 offset;

    ENGINE_DESCRIBE(Collider2D, (ColliderBase), offset)
};

/// Stays round, at the larger of its two scales. Changing the radius makes nothing anew.
class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    void Validate() const override;
    void Build(Pieces2D& pieces) const override;

    float radius = 0.5F;

    ENGINE_DESCRIBE(CircleCollider2D, (Collider2D), radius)
};

/// A rectangle centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    const Vector2& Size() const { return size; }
    void SetSize(const Vector2& value) { Reshape(size, value); }

private:
    void Validate() const override;
    void Build(Pieces2D& pieces) const override;

    Vector2 size{1};

    ENGINE_DESCRIBE(BoxCollider2D, (Collider2D), size)
};

/// A shape given by a list of points. Without points it is absent.
class PathCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points; }

protected:
    void Validate() const override;

private:
    std::vector<Vector2> points;

    ENGINE_DESCRIBE(PathCollider2D, (Collider2D), points)
};

/// An open line through two points or more, solid from both sides.
class EdgeCollider2D final : public PathCollider2D {
private:
    void Validate() const override;
    void Build(Pieces2D& pieces) const override;
};

/// The area within an outline, which may be concave and run either way, but not cross itself.
class PolygonCollider2D final : public PathCollider2D {
private:
    void Validate() const override;
    void Build(Pieces2D& pieces) const override;
    /// Three indices each. They are cut once for each outline, however often the scale changes.
    const std::vector<int>& Triangles() const;

    mutable std::vector<Vector2> cutOutline;
    mutable std::vector<int> triangles;
};

}  // namespace Engine
