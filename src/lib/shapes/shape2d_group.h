#pragma once

#include "lib/shapes/basic_shape_group.h"

namespace QuarnLib::Shapes {

enum class Shape2DType { Box2D, Circle2D, Capsule2D };
ENGINE_DESCRIBE_ENUM(Shape2DType, Box2D, Circle2D, Capsule2D)

/// Of its rotation in the world, only the angle about z reaches the queries.
using Shape2D = BasicShape<Engine::Space2D, Shape2DType>;
using IShape2DDefinition = BasicShapeDefinition<Shape2D>;

/// `size` is the full width and height.
class Box2DDef final : public IShape2DDefinition {
public:
    void DrawGizmosLocal(const Shape2D& shape) const override;
    int Overlap(const Shape2D& shape, Shape2D::Results results,
                Engine::LayerMask mask) const override;
};

/// `size.x` is the radius.
class Circle2DDef final : public IShape2DDefinition {
public:
    void DrawGizmosLocal(const Shape2D& shape) const override;
    int Overlap(const Shape2D& shape, Shape2D::Results results,
                Engine::LayerMask mask) const override;
};

/// Upright. The query takes `size` as the full width and height; the outline takes `size.x` as the
/// radius.
class Capsule2DDef final : public IShape2DDefinition {
public:
    void DrawGizmosLocal(const Shape2D& shape) const override;
    int Overlap(const Shape2D& shape, Shape2D::Results results,
                Engine::LayerMask mask) const override;
};

using Shape2DGroup = BasicShapeGroup<Shape2D, Box2DDef, Circle2DDef, Capsule2DDef>;

}  // namespace QuarnLib::Shapes
