#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/physics/space.h"
#include "engine/render/gizmos.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "lib/vocabulary.h"

namespace QuarnLib::Shapes {

/// A query shape placed on a transform, whose scale moves it but does not size it. `Kind` names the
/// three kinds of its space: box, ball and capsule.
template <class Space, class Kind>
struct BasicShape {
    using ShapeType = Kind;
    using Results = std::span<Engine::Ref<typename Space::Collider>>;

    typename Space::Vector localPos;
    typename Space::Vector size{1};  ///< each kind's definition says what it means
    Quaternion localRotation;
    Engine::Ref<Engine::Transform> parent;
    Kind type{};

    /// A flat shape lies at z = 0, whatever the depth of its parent.
    Vector3 WorldPosition() const {
        using Vector = typename Space::Vector;
        return Engine::ToVector3(Vector(parent->TransformPoint(Engine::ToVector3(localPos))));
    }
    Quaternion WorldRotation() const { return parent->Rotation() * localRotation; }

    ENGINE_DESCRIBE(BasicShape, (), localPos, size, localRotation, parent, type)
};

/// How one kind of shape is drawn and queried with.
template <class Shape>
class BasicShapeDefinition {
public:
    /// About the origin: the group has made the shape's pose the gizmo matrix.
    virtual void DrawGizmosLocal(const Shape& shape) const = 0;
    /// Returns the number of colliders written.
    virtual int Overlap(const Shape& shape, typename Shape::Results results,
                        Engine::LayerMask mask) const = 0;

protected:
    ~BasicShapeDefinition() = default;
};

/// A list of shapes that answers one overlap query for all of them. The definitions are in the
/// order of the shapes' kinds.
template <class Shape, class... Definitions>
class BasicShapeGroup {
public:
    using ShapeType = typename Shape::ShapeType;

    std::vector<Shape> shapes;

    /// Gathers the hits of all shapes, the last found first, and returns their number. A collider
    /// is listed once for each shape that touches it; hits found after the buffer has filled are
    /// dropped. Every shape needs a parent.
    int Overlap(typename Shape::Results resultBuffer, Engine::LayerMask mask) const {
        std::ranges::fill(resultBuffer, nullptr);
        int count = 0;
        for (const Shape& shape : shapes) {
            count += DefinitionOf(shape).Overlap(shape, resultBuffer.subspan(count), mask);
        }
        std::ranges::reverse(resultBuffer.first(count));
        return count;
    }

    /// Outlines every shape that has a parent.
    void DrawGizmos(Engine::Color color) const {
        Engine::Gizmos::SetColor(color);
        const Engine::Matrix4 before = Engine::Gizmos::Matrix();
        for (const Shape& shape : shapes) {
            if (!shape.parent) continue;
            Engine::Gizmos::SetMatrix(
                Engine::PoseMatrix(shape.WorldPosition(), shape.WorldRotation(), Vector3(1)));
            DefinitionOf(shape).DrawGizmosLocal(shape);
        }
        Engine::Gizmos::SetMatrix(before);
    }

private:
    using Definition = BasicShapeDefinition<Shape>;

    /// Definitions have no state, so all groups share one of each.
    template <class T>
    static constexpr T shared{};

    const Definition& DefinitionOf(const Shape& shape) const {
        return *shapeDefinitions.at(static_cast<std::size_t>(shape.type));
    }

    std::array<const Definition*, sizeof...(Definitions)> shapeDefinitions{&shared<Definitions>...};

    ENGINE_DESCRIBE(BasicShapeGroup, (), shapes)
};

}  // namespace QuarnLib::Shapes
