/*
 * Defines an integer pair usable in constant expressions and as a key in hashed containers. Sums,
 * differences and integer products are computed in 64 bits and then narrowed in one place, while
 * float arithmetic is left to the source file. Equality compares both members, and the hash is
 * built from the same two, so equal vectors hash alike.
 */
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "ecs/blank.h"
#include "engine/reflect/describe.h"
#include "lib/vocabulary.h"

namespace QuarnLib::DataStructures {

/// A cell, an offset or a direction on a grid. Integer arithmetic wraps; arithmetic with a float
/// truncates toward zero.
struct Vector2i {
    int x = 0;
    int y = 0;

    // Only declared here, because the type is still incomplete inside its own body. The
    // definitions follow the struct.
    static const Vector2i Left, Right, Up, Down, Zero;

    constexpr Vector2i() = default;
    constexpr Vector2i(int x, int y) : x(x), y(y) {}

    /// `t` is clamped to [0, 1].
    static Vector2i Lerp(Vector2i v1, Vector2i v2, float t);

    float Magnitude() const;
    Vector2 ToVector2() const { return {x, y}; }
    /// As in "(3,-2)".
    std::string ToString() const;

    constexpr int GetHashCode() const {
        constexpr std::int64_t mixer = 397;
        // The 64-bit product cannot overflow, and the cast keeps its low 32 bits. For (1,2) this
        // is 397 ^ 2 = 399.
        return static_cast<int>(x * mixer) ^ y;
    }
    constexpr bool Equals(const Vector2i& other) const { return *this == other; }
    /// False for anything but a `Vector2i`.
    bool Equals(const std::any& obj) const;
    constexpr bool operator==(const Vector2i&) const = default;

    constexpr Vector2i operator+(Vector2i other) const {
        return Wrapped(std::int64_t{x} + other.x, std::int64_t{y} + other.y);
    }
    constexpr Vector2i operator-(Vector2i other) const {
        return Wrapped(std::int64_t{x} - other.x, std::int64_t{y} - other.y);
    }
    constexpr Vector2i operator*(int factor) const {
        return Wrapped(std::int64_t{x} * factor, std::int64_t{y} * factor);
    }
    friend constexpr Vector2i operator*(int factor, Vector2i v) { return v * factor; }
    Vector2i operator*(float factor) const;
    Vector2i operator/(float divisor) const;

private:
    // Narrowing keeps the low 32 bits, so one past the largest `int` becomes the smallest. Adding
    // or multiplying in plain `int` would be undefined behaviour there.
    static constexpr Vector2i Wrapped(std::int64_t x, std::int64_t y) {
        return {static_cast<int>(x), static_cast<int>(y)};
    }

    ENGINE_DESCRIBE(Vector2i, (), x, y)
};

inline constexpr Vector2i Vector2i::Left{-1, 0};
inline constexpr Vector2i Vector2i::Right{1, 0};
inline constexpr Vector2i Vector2i::Up{0, 1};
inline constexpr Vector2i Vector2i::Down{0, -1};
inline constexpr Vector2i Vector2i::Zero{0, 0};

}  // namespace QuarnLib::DataStructures

template <>
struct std::hash<::QuarnLib::DataStructures::Vector2i> {
    std::size_t operator()(::QuarnLib::DataStructures::Vector2i v) const noexcept {
        // Going through `unsigned` keeps a negative hash code from being sign-extended into the
        // upper bits of a wider `size_t`.
        return static_cast<unsigned>(v.GetHashCode());
    }
};

// The zero vector is the blank one.
template <>
inline constexpr bool Quarn::Ecs::defaultIsBlank<::QuarnLib::DataStructures::Vector2i> = true;
