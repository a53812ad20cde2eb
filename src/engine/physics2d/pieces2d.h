#pragma once

#include <box2d/box2d.h>

#include <initializer_list>
#include <span>
#include <variant>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

inline b2Vec2 ToBox2D(const Vector2& v) {
    return {v.x, v.y};
}
inline Vector2 FromBox2D(const b2Vec2& v) {
    return {v.x, v.y};
}

/// The convex pieces of one collider, as the solver takes them. A piece that its placement
/// flattens or shrinks to nothing is left out.
class Pieces2D {
public:
    using Piece = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

    /// Begins a collider. The matrix takes what is added to its actor's space.
    void Begin(const Matrix4& toActor);

    void AddCircle(float radius);
    /// The corners may run either way.
    void AddConvex(std::initializer_list<Vector2> corners);
    void AddEdge(const Vector2& from, const Vector2& to);

    std::span<const Piece> All() const { return pieces; }

private:
    b2Vec2 Place(const Vector2& point) const;

    Matrix4 placement;
    std::vector<Piece> pieces;
};

}  // namespace Engine
