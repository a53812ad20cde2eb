#pragma once

#include "lib/shapes/basic_shape_group.h"

namespace QuarnLib::Shapes {

enum class ShapeType { Box, Sphere, Capsule };
ENGINE_DESCRIBE_ENUM(ShapeType, Box, Sphere, Capsule)

using Shape = BasicShape<Engine::Space3D, ShapeType>;
using IShapeDefinition = BasicShapeDefinition<Shape>;

/// `size` is the full extents.
class BoxDef final : public IShapeDefinition {
public:
    void DrawGizmosLocal(const Shape& shape) const override;
    int Overlap(const Shape& shape, Shape::Results results, Engine::LayerMask mask) const override;
};

/// `size.x` is the radius.
class SphereDef final : public IShapeDefinition {
public:
    void DrawGizmosLocal(const Shape& shape) const override;
    int Overlap(const Shape& shape, Shape::Results results, Engine::LayerMask mask) const override;
};

/// `size.x` is the radius. The query puts the centres of the ends `size.y` apart, stretched by the
/// parent; the outline is `size.y` tall with its ends.
class CapsuleDef final : public IShapeDefinition {
public:
    void DrawGizmosLocal(const Shape& shape) const override;
    int Overlap(const Shape& shape, Shape::Results results, Engine::LayerMask mask) const override;
};

using ShapeGroup = BasicShapeGroup<Shape, BoxDef, SphereDef, CapsuleDef>;

}  // namespace QuarnLib::Shapes
