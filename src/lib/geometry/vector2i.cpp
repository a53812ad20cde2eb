/*
 * Holds the parts of the grid vector that go through floats, strings or `std::any`. Float results
 * are cut toward zero, so (3,-3) times 0.5 is (1,-1).
 */
#include "lib/geometry/vector2i.h"

#include "engine/math/scalar.h"

namespace QuarnLib::DataStructures {
namespace {

Vector2i Truncated(const Vector2& v) {
    return {Engine::TruncateToInt(v.x), Engine::TruncateToInt(v.y)};
}

}  // namespace

Vector2i Vector2i::Lerp(Vector2i v1, Vector2i v2, float t) {
    return Truncated(Engine::Lerp(v1.ToVector2(), v2.ToVector2(), t));
}

float Vector2i::Magnitude() const {
    // Unsigned squares avoid signed overflow, and a negative value still squares correctly. The
    // sum must fit in an `int`.
    const auto square = [](unsigned value) { return value * value; };
    return std::sqrt(static_cast<float>(static_cast<int>(square(x) + square(y))));
}

std::string Vector2i::ToString() const {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

bool Vector2i::Equals(const std::any& obj) const {
    // Given a pointer, `any_cast` returns null on another type instead of throwing.
    const auto* other = std::any_cast<Vector2i>(&obj);
    return other && Equals(*other);
}

Vector2i Vector2i::operator*(float factor) const {
    return Truncated(ToVector2() * factor);
}
Vector2i Vector2i::operator/(float divisor) const {
    return Truncated(ToVector2() / divisor);
}

}  // namespace QuarnLib::DataStructures
