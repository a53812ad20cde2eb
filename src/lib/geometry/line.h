/*
 * Holds two end points and derives the midpoint and the unnormalized vectors between them, in the
 * plane or in space; equality is exact and depends on the order of the ends.
 */
#pragma once

#include "lib/vocabulary.h"

namespace Quarn::QuarnLib::Math {

/// A segment, by its end points.
template <Engine::Vector V>
struct BasicLine {
    V p1;
    V p2;

    V MidPos() const { return (p1 + p2) / 2.0F; }
    V P1toP2() const { return p2 - p1; }
    V P2toP1() const { return p1 - p2; }

    bool operator==(const BasicLine&) const = default;
};

using Line2D = BasicLine<Vector2>;
using Line3D = BasicLine<Vector3>;

}  // namespace Quarn::QuarnLib::Math
