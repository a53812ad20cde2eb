/*
 * Cuts corners off the outline until fewer than three are left. `Ring` holds indices into the
 * caller's points, so each cut removes an index and leaves the points alone. Crossings and a zero
 * area are refused first, because the sign of the area then tells `IsEar` which way a corner must
 * turn to stick outward.
 */
#include "engine/math/triangulation.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

/// Positive for a turn to the left. In doubles, so that the sign is right for nearly straight runs.
double Turn(const Vector2& a, const Vector2& b, const Vector2& c) {
    const glm::dvec2 ab = glm::dvec2(b) - glm::dvec2(a);
    const glm::dvec2 ac = glm::dvec2(c) - glm::dvec2(a);
    return ab.x * ac.y - ab.y * ac.x;
}

/// The corners that are not cut off yet.
class Ring {
public:
    explicit Ring(std::span<const Vector2> outline) : outline(outline) {
        for (int i = 0; i < std::ssize(outline); ++i) {
            // Keeps the last of a run of equal corners, the closing one included: A, B, B, C, A
            // leaves the indices 0, 2, 3.
            if (outline[i] != outline[(i + 1) % outline.size()]) indices.push_back(i);
        }
    }

    std::size_t Size() const { return indices.size(); }
    int Index(std::size_t place) const { return indices[place % Size()]; }
    const Vector2& operator[](std::size_t place) const { return outline[Index(place)]; }
    void Remove(std::size_t place) { std::erase(indices, Index(place)); }

private:
    std::span<const Vector2> outline;
    std::vector<int> indices;
};

// Signed, as a fan of triangles around corner 0; parts of the fan outside a concave outline cancel
// out. The unit square taken counterclockwise gives 1 + 1 = 2, taken clockwise -2.
double TwiceArea(const Ring& ring) {
    double sum = 0;
    for (std::size_t i = 2; i < ring.Size(); ++i) sum += Turn(ring[0], ring[i - 1], ring[i]);
    return sum;
}

bool CrossesItself(const Ring& ring) {
    const auto splits = [&](std::size_t side, std::size_t other) {
        // Strictly below zero, so sides that merely touch do not count. This also passes the last
        // and first sides, whose shared corner makes a product zero.
        return Turn(ring[side], ring[side + 1], ring[other]) *
                   Turn(ring[side], ring[side + 1], ring[other + 1]) <
               0;
    };
    for (std::size_t i = 0; i < ring.Size(); ++i) {
        for (std::size_t j = i + 2; j < ring.Size(); ++j) {
            if (splits(i, j) && splits(j, i)) return true;
        }
    }
    return false;
}

/// Whether the three corners from `first` on turn with the outline and hold no other corner.
bool IsEar(const Ring& ring, std::size_t first, double sense) {
    const Vector2& a = ring[first];
    const Vector2& b = ring[first + 1];
    const Vector2& c = ring[first + 2];
    if (Turn(a, b, c) * sense <= 0) return false;
    for (std::size_t i = 3; i < ring.Size(); ++i) {
        const Vector2& p = ring[first + i];
        // An outline may come back to the same point under another index, and that must not block
        // the cut.
        if (p == a || p == c) continue;
        // Multiplying by `sense` makes inside positive for both directions. A corner right on an
        // edge counts as held.
        if (std::min({Turn(a, b, p) * sense, Turn(b, c, p) * sense, Turn(c, a, p) * sense}) >= 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<int> Triangulate(std::span<const Vector2> outline) {
    constexpr const char* crossing = "the outline crosses itself";
    Ring ring(outline);
    if (CrossesItself(ring)) throw std::invalid_argument(crossing);
    const double sense = TwiceArea(ring);
    // Written as a negation so that NaN is refused too. Outlines of fewer than three corners end
    // here with a sum of 0.
    if (!(std::abs(sense) > 0)) throw std::invalid_argument("the outline has no area");

    std::vector<int> triangles;
    for (std::size_t first = 0, misses = 0; ring.Size() >= 3; first = (first + 1) % ring.Size()) {
        const bool straight = Turn(ring[first], ring[first + 1], ring[first + 2]) == 0;
        if (!straight && !IsEar(ring, first, sense)) {
            // More misses in a row than there are corners means that a whole round found nothing
            // to cut; without this the loop would not end.
            if (++misses > ring.Size()) throw std::invalid_argument(crossing);
            continue;
        }
        if (!straight) {
            triangles.insert(triangles.end(),
                             {ring.Index(first), ring.Index(first + 1), ring.Index(first + 2)});
        }
        // A straight corner goes without a triangle, so the result can have fewer than the corner
        // count less two.
        ring.Remove(first + 1);
        misses = 0;
    }
    return triangles;
}

}  // namespace Engine
